#pragma once
#include <QString>
#include <memory>

class QWidget;

namespace db {
class Connection;
}

// The patient list picker and the package search behind one object. The payment windows use the
// program-wide instance (PatientList()); a window may keep an instance of its own.
class ListPatients {
public:
    ListPatients();
    ~ListPatients();

    // Opens the members module's own connection; true when it is open. Errors reach the caller.
    bool InitConnection(const QString &connectionString);

    QString TypeName() const { return typeName_; }
    void setTypeName(const QString &value) { typeName_ = value; }
    QString FormTitle() const { return formTitle_; }
    void setFormTitle(const QString &value) { formTitle_ = value; }

    // Shows the discharged-patient list with the trimmed search text and option; the first
    // column of the chosen row, or an empty text when the list was closed without a choice.
    QString ShowList(const QString &searchText, const QString &listOption, QWidget *parent = nullptr);

    // The package found by the last successful SearchPackage.
    QString code() const { return code_; }
    QString Description() const { return description_; }
    // Finds the package of a code: one match is taken, none is refused with "Invalid Code!", and
    // several are offered in the search window. True when a package was found or chosen.
    bool SearchPackage(const QString &codeText, QWidget *parent = nullptr);

private:
    QString typeName_;
    QString formTitle_;
    QString code_;
    QString description_;
    std::unique_ptr<db::Connection> membersConnection_;
};

// The program-wide instance, created on first use.
ListPatients &PatientList();
