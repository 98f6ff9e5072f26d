#pragma once
#include <QDialog>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Searching...": finds the patient and admission of a claim form 1. A double-click on a row
// writes the program-wide Form1HospNum and Form1IdNum (shared::session()); a window closed
// without a choice leaves both empty.
class frmSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmSearch(QWidget *parent = nullptr);

    // The initial search text (any value, kept as text).
    void setSearch(const QVariant &value) { search_ = value.toString(); }
    // Runs the search with the search-by entry, the text and the patient type.
    void LoadInfo();

    // Indexes of the control arrays: the one search box and its button, and the patient types.
    enum SearchControl { MainSearch = 0 };
    enum PatientTypeOption { BothTypes = 0, InPatients = 1, OutPatients = 2 };

    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch[1] = {};
    QPushButton *cmdSearch[1] = {};
    QRadioButton *OptType[3] = {};
    QTableWidget *grdAdmInfo = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void search();
    void layoutGrid();
    void choose(int row);

    QString search_;
    bool searched_ = false;
    QString lastText_;
    int lastCode_ = 1;
};
