#pragma once
// The " Patient Information" frame of the payment windows: caption and value rows, each value a
// label named as the window's design names it.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace payments {

class PatientCaptions {
public:
    explicit PatientCaptions(QWidget *parent)
        : box_(new QGroupBox(QStringLiteral(" Patient Information"), parent)), grid_(new QGridLayout(box_))
    {
    }
    // Adds a row "caption  value" and returns the value label.
    QLabel *add(const char *caption, const char *name)
    {
        const int row = rows_++;
        grid_->addWidget(new QLabel(QString::fromLatin1(caption), box_), row, 0);
        auto *value = new QLabel(box_);
        value->setObjectName(QString::fromLatin1(name));
        grid_->addWidget(value, row, 1);
        return value;
    }
    // Hides a value label with its caption.
    void hideRow(QLabel *value)
    {
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        grid_->getItemPosition(grid_->indexOf(value), &row, &col, &rowSpan, &colSpan);
        if (QLayoutItem *caption = grid_->itemAtPosition(row, 0))
            caption->widget()->setVisible(false);
        value->setVisible(false);
    }
    QGroupBox *box() const { return box_; }

private:
    QGroupBox *box_;
    QGridLayout *grid_;
    int rows_ = 0;
};

} // namespace payments
