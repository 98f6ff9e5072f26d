#pragma once
#include "platform/db/Connection.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QTableWidget;
class QPushButton;

// The PhilHealth type picker ("Philhealth Type"): lists the active admitting types; "&Select"
// returns the chosen code and description, empty when nothing was chosen.
class frmMedType : public QDialog {
    Q_OBJECT
public:
    explicit frmMedType(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    QString PHICCode() const { return code_; }
    QString PHICDescription() const { return description_; }
    void setPHICCode(const QString &v) { code_ = v; }
    void setPHICDescription(const QString &v) { description_ = v; }
    // The opener's relationship: whether its SELF option is chosen. A picker opened without one
    // reads claim form 1's.
    void setSelfChosen(std::function<bool()> selfChosen) { selfChosen_ = std::move(selfChosen); }

    // The active types whose description begins with the text (all of them for an empty text).
    static db::Recordset LoadMedicareType(db::Connection &c, const QString &search);
    void cmdSelect_Click();

    QLineEdit *txtSearch = nullptr;
    QTableWidget *GridMedType = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
    // Shown when the database holds no admitting type: what is missing and where it is entered.
    QLabel *lblMissing = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fill(const QString &search);
    // Whether claim form 1 has SELF chosen; when it is not open, the relationship it shows when
    // opened for the claim last handed over.
    bool form1RelationshipIsSelf();
    db::Connection &conn();
    db::Connection *conn_;
    QString code_;
    QString description_;
    std::function<bool()> selfChosen_;
};
