/*
 * Runs the patient picker and the package search as modal dialogs and hands back what was chosen.
 * ShowList returns its choice directly, while SearchPackage reports success and keeps the code and
 * description in the object. A title or type name set on the object applies to every later
 * ShowList until changed.
 */
#include "shared/dialogs/ListPatients.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/PickerQueries.h"
#include "shared/dialogs/frmListPatients.h"
#include "shared/dialogs/frmSearcher.h"

ListPatients::ListPatients() = default;
// Defined here because the header only forward-declares db::Connection, and unique_ptr needs the
// complete type to delete it.
ListPatients::~ListPatients() = default;

bool ListPatients::InitConnection(const QString &connectionString)
{
    membersConnection_ = db::Connection::connect(connectionString);
    return membersConnection_ != nullptr;
}

QString ListPatients::ShowList(const QString &searchText, const QString &listOption, QWidget *parent)
{
    frmListPatients picker(parent);
    if (!formTitle_.isEmpty())
        picker.setWindowTitle(formTitle_);
    if (!typeName_.isEmpty())
        picker.TypeName = typeName_;
    picker.Search = searchText.trimmed();
    picker.ListOptions = listOption.trimmed();
    picker.exec();
    return picker.MemberNumber;
}

// A refused or cancelled search leaves the previous code and description in place, so read them
// only after a true result.
bool ListPatients::SearchPackage(const QString &codeText, QWidget *parent)
{
    const db::Recordset rs = shared::dialogs::searchPackage(*db::defaultConnection(), codeText);
    if (rs.RecordCount() == 1) {
        code_ = rs.text(QStringLiteral("code"));
        description_ = rs.text(QStringLiteral("Description"));
        return true;
    }
    if (rs.isEmpty()) {
        ui::Prompt::message(QStringLiteral("Invalid Code!"), shared::dialogs::programTitle(), ui::Prompt::Icon::Critical);
        return false;
    }
    frmSearcher searcher(parent);
    searcher.setSearchCaption(QStringLiteral("Type of Package"));
    searcher.setCriteria(codeText);
    searcher.setQuery(QStringLiteral("Patient_Data..sp_Adm_SearchPackage '##'"));
    searcher.exec();
    if (!searcher.Valid())
        return false;
    code_ = searcher.code();
    description_ = searcher.Description();
    return true;
}

ListPatients &PatientList()
{
    static ListPatients instance;
    return instance;
}
