#pragma once

namespace db {
class Connection;
}

namespace server::schema {

// A member number stored with a byte-order mark (U+FEFF) before it, which PostgreSQL's client
// library drops when it reads a text that opens with one, and SQLite when such a text is bound to
// a statement, so that such a number named another member: in every table of the program's own that keeps a member number, the mark becomes a
// blank, the form every reader keeps apart and reads back whole on both backends (more blanks where
// that form is already stored). Returns how many numbers changed. Harmless where none is left.
int leadingMarksAsBlanks(db::Connection &c);

} // namespace server::schema
