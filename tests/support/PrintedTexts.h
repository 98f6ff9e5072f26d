#pragma once
// What a laid-out report prints as a reader reads it: its texts in printing order (blanks run
// together), and what the layout check finds wrong with its pages.
#include "platform/report/Document.h"
#include "platform/report/LayoutCheck.h"

#include <QStringList>

namespace testing_support {

inline QStringList printedTexts(const report::Document &doc)
{
    QStringList out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && !op.text.trimmed().isEmpty())
                out << op.text.simplified();
    return out;
}

inline QStringList layoutFindings(const report::Document &doc)
{
    QStringList out;
    for (const report::LayoutFinding &f : report::checkLayout(doc))
        out << f.describe();
    return out;
}

} // namespace testing_support
