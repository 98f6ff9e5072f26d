#pragma once
#include "reports/catalogue/ReportRun.h"

class QWidget;

namespace reports::catalogue {

// A command of the report catalogue: the window it opens and the settings it makes there, in
// their order.
struct CatalogueCommand {
    QString target;
    Settings settings;
};

// The command of a menu item at a client site (the site code compared exactly, as written); an
// empty target for an item without a command.
CatalogueCommand catalogueCommand(const QString &item, const QString &site);
// Every item that carries a command, in menu order.
QStringList catalogueCommandItems();

// Runs the item's command: opens its window through CatalogueTargets with its settings.
void runCatalogueCommand(const QString &item, const QString &site, QWidget *parent = nullptr);

} // namespace reports::catalogue
