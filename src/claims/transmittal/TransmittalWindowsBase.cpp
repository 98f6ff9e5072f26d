/*
 * Supplies the transmittal dialogs with user validation and a letter viewer, which layOutLetter()
 * fills and showLetter() runs once and then frees.
 */
#include "claims/transmittal/TransmittalWindowsBase.h"

#include "reports/viewer/frmView.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

namespace claims::transmittal {

LetterWindows::LetterWindows(QWidget *owner) : owner_(owner) {}
// Defined here because the header only forward-declares frmView, and unique_ptr needs the complete
// type to delete it.
LetterWindows::~LetterWindows() = default;

bool LetterWindows::validateUser(const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, owner_); }

bool LetterWindows::layOutLetter(const reports::ReportRequest &request)
{
    letter_ = std::make_unique<reports::frmView>(owner_);
    static_cast<reports::ReportRequest &>(*letter_) = request;
    return letter_->load();
}

void LetterWindows::showLetter()
{
    if (letter_)
        letter_->exec();
    letter_.reset();
}

} // namespace claims::transmittal
