#pragma once
#include <QString>

namespace db {
class Connection;
}

namespace reports {

// Where report code 21 asks for the statement footer of a claim: the statement footer dialog
// implements this and registers itself; the code writes the claim, shows it modally and reads
// the footer after it has closed.
class SOAFooterPrompt {
public:
    virtual ~SOAFooterPrompt() = default;
    // Shows the dialog for the claim and returns its footer once it has closed.
    virtual QString askFooter(const QString &idNum) = 0;
};

// The registered dialog, or null (then the claim's stored footer is used as it stands).
SOAFooterPrompt *soaFooterPrompt();
void setSOAFooterPrompt(SOAFooterPrompt *prompt);

// The claim's footer: the registered dialog's answer, or the stored footer without a dialog.
QString askSOAFooter(const QString &idNum, db::Connection &connection);

} // namespace reports
