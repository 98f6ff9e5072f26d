#pragma once
#include "platform/suite/LibraryBase.h"

class QWidget;

namespace suite {

// The relative value scale (Medicare..tbMedRVS): find or pick a procedure code and read its
// relative unit value.
class RvsLibrary : public LibraryBase {
public:
    // True when the code is known; RvsCode, Description and Ruv then describe it.
    bool FindRvs(const QString &rvsCode);
    // Shows the relative value search; true when a code was chosen (and becomes current).
    bool PickRvs(const QString &searchText = {}, QWidget *parent = nullptr);
    QString RvsCode() const { return code_; }
    QString Description() const { return description_; }
    double Ruv() const { return ruv_; }

protected:
    QStringList requiredTables() const override;

private:
    QString code_, description_;
    double ruv_ = 0;
};

} // namespace suite
