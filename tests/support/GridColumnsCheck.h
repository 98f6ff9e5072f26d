#pragma once
// Whether a grid shows whole columns: each shown column is at least as wide as its heading and
// its cells need (fitting it to them would need no more room). A list column kept to half its
// view (a long address) counts as whole. The grid's widths are left as they were.
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace testing_support {

inline void expectWholeColumns(QTableView *view, const std::string &where)
{
    QHeaderView *header = view->horizontalHeader();
    const int cap = std::max(320, view->viewport()->width() / 2);
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        const int shown = header->sectionSize(c);
        view->resizeColumnToContents(c);
        const int needed = header->sectionSize(c);
        header->resizeSection(c, shown);
        const QString heading = view->model() ? view->model()->headerData(c, Qt::Horizontal).toString() : QString();
        EXPECT_GE(shown, std::min(needed, cap)) << where << ": column " << c << " \"" << heading.toStdString() << "\" is " << shown
                                                << " px wide, its heading and cells need " << needed << " px";
    }
}

// Each shown column of a grid at least as wide as its heading needs (its cells may be cut).
inline void expectWholeHeadings(QTableView *view, const std::string &where)
{
    QHeaderView *header = view->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        const QString heading = view->model() ? view->model()->headerData(c, Qt::Horizontal).toString() : QString();
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << where << ": heading \"" << heading.toStdString() << "\" is cut";
    }
}

} // namespace testing_support
