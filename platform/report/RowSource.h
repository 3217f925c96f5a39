#pragma once
// The rows a detail band repeats over, and that a list export writes: text
// rows, or a snapshot of a string grid (its fixed rows as the heading).
#include <QList>
#include <QString>
#include <QStringList>

class StringGrid;

namespace report {

class RowSource {
public:
    RowSource() = default;
    // Rows of texts, with an optional heading row.
    static RowSource fromRows(QList<QStringList> rows, QStringList heading = {});
    // The grid's rows below its fixed rows, each with every column (hidden
    // ones too); the heading is its first fixed row. The columns a list shows
    // are the grid's columns that are not hidden.
    static RowSource fromGrid(const StringGrid& grid);

    int count() const { return int(rows_.size()); }
    // Empty for a row or column outside the source.
    QString cell(int row, int col) const;
    const QStringList& row(int r) const { return rows_.at(r); }
    const QStringList& heading() const { return heading_; }
    bool hasHeading() const { return !heading_.isEmpty(); }
    // Columns a list export writes, in order: the shown columns.
    const QList<int>& shownColumns() const { return shown_; }
    void setShownColumns(QList<int> cols) { shown_ = std::move(cols); }

private:
    QList<QStringList> rows_;
    QStringList heading_;
    QList<int> shown_;
};

}  // namespace report
