#pragma once
// Helpers shared by the main window's command files (not for other code).
#include "platform/ui/Prompt.h"
#include "startup/MainCommands.h"

#include <QPair>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

namespace db {
class Connection;
}

namespace startup::commands_detail {

QString employeeCode();   // the signed-in user's, empty when none
bool isNumeric(const QString &text); // the whole text (blanks around allowed) reads as a number
db::Connection &connection();
// A log row of the signed-in user.
void log(const QString &remarks, const QString &claim);
// Hands a request to a target (modal unless said).
void open(const QString &target, const CommandHost &host, std::initializer_list<QPair<QString, QVariant>> properties, bool modal = true,
          const QString &caption = {});
void message(const QString &text, const QString &title, ui::Prompt::Icon icon, QWidget *parent);
// The items of the Reports menu that printCommand runs.
const QStringList &printCommandNames();

} // namespace startup::commands_detail
