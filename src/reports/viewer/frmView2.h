#pragma once
#include "reports/viewer/frmView.h"

namespace reports {

// The second report window: the report window's machinery (request properties, load, viewer,
// print, exports) over its own catalogue of codes (ReportCatalogue::second()).
class frmView2 : public frmView {
    Q_OBJECT
public:
    explicit frmView2(QWidget *parent = nullptr);
};

} // namespace reports
