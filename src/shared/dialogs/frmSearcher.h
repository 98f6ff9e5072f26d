#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// A general record picker: lists the result of a statement ("##" marks where the criteria go,
// always as a bound value) and returns the chosen row's code and description.
class frmSearcher : public QDialog {
    Q_OBJECT
public:
    explicit frmSearcher(QWidget *parent = nullptr);

    void setQuery(const QString &value) { query_ = value; }
    void setCriteria(const QString &value) { criteria_ = value; }
    void setSearchCaption(const QString &value) { caption_ = value; }

    // True only after "&Select" in this showing; a window closed otherwise returns no choice.
    bool Valid() const { return valid_; }
    QString code() const { return code_; }
    QString Description() const { return description_; }
    QString FunctionType() const { return {}; }

    QLabel *lblTitle = nullptr;
    QLabel *lblSTitle = nullptr;
    QLabel *lblHospital = nullptr;
    QTableWidget *grdDispWindow = nullptr;
    QLineEdit *txtSearchStr = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void select();

    QString query_;
    QString criteria_;
    QString caption_;
    bool valid_ = false;
    QString code_;
    QString description_;
};
