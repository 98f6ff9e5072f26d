#pragma once
#include "reports/catalogue/ReportDialog.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

namespace reports::catalogue {

// The window of a report parameter dialog: it shows the dialog's controls (each widget named as
// its control), writes the clerk's input back into them, hands clicks, changes and Enter to the
// dialog's logic and runs the request of each Generate. Close, Cancel and Escape close it (Escape
// from a control only where the dialog previews its controls' keys).
class frmReportDialog : public QDialog {
    Q_OBJECT
public:
    // The logic as its opener left it (loaded, settings made).
    explicit frmReportDialog(std::unique_ptr<ReportDialog> logic, QWidget *parent = nullptr);
    ~frmReportDialog() override;

    ReportDialog &logic() { return *logic_; }
    QWidget *widget(const QString &control) const { return widgets_.value(control); }

    // Runs the Generate (OK) button of that index and its request.
    void generate(int index);
    // What runs a request; answers whether the dialog closes. The default is runReport on the
    // program's connection; tests replace it.
    std::function<bool(const ReportRun &run)> runner;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    QWidget *make(const Control &c, QWidget *parent);
    void sync();
    void handled(const std::function<void()> &step);

    std::unique_ptr<ReportDialog> logic_;
    QHash<QString, QWidget *> widgets_;
    QHash<QString, QWidget *> labels_;
    bool syncing_ = false;
};

} // namespace reports::catalogue
