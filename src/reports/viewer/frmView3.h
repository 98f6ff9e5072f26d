#pragma once
#include "reports/viewer/frmView.h"

namespace reports {

// The third report window: the report window's machinery over its own catalogue of codes
// (ReportCatalogue::third()).
class frmView3 : public frmView {
    Q_OBJECT
public:
    explicit frmView3(QWidget *parent = nullptr);
};

} // namespace reports
