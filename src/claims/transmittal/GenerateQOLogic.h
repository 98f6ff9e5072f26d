#pragma once
#include <QDate>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}

namespace claims::transmittal {

// "Generate Quality Objective" (frmGenerateQO) without a window: the months from the start
// month to the end month (across years; none when the end comes first), and the rebuild of
// Medicare..tbmedQO for them in one transaction.
class GenerateQOLogic {
public:
    explicit GenerateQOLogic(db::Connection &c) : c_(c) {}

    // The first day of every month from start's month to end's month; days are ignored.
    static QVector<QDate> months(const QDate &start, const QDate &end);
    // Clears the table and generates each month; `progress(done, total)` after each month.
    void generate(const QDate &start, const QDate &end, const std::function<void(int, int)> &progress = {});

private:
    db::Connection &c_;
};

} // namespace claims::transmittal
