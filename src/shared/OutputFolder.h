#pragma once
#include <QString>

namespace shared {

// The writable folder for the files the program writes (report exports, the electronic claim
// file): the setting "Output/Folder" when it is set, otherwise a folder "output" inside the
// database folder (SQLite: each database keeps its own, even when several share a parent folder)
// or under the user's data folder (a database server). It is created when missing.
QString outputFolder();

} // namespace shared
