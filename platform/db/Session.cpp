/*
 * Rewrites named parameters into the positional form, and holds a fetched result as one block of
 * UTF-8 text. ResultSet::start names the columns and takes a block, append adds cells to it, and
 * at, column and cells make texts from it. CellRef counts a block's holders and copies a shared
 * one before a write. A cell's place is worked out from its number alone, so cells must be added
 * row by row.
 */
#include "platform/db/Session.h"
#include <QHash>
#include "platform/db/Errors.h"
#include "platform/db/Spares.h"
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

namespace db {

PositionalSql toPositional(const QString& sql, bool numbered)
{
    PositionalSql out;
    QHash<QString, int> distinct;
    bool quoted = false;
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) {
            // A doubled quote inside a literal flips this twice, so the scan is still inside it
            // afterwards.
            quoted = !quoted;
            out.sql += c;
            continue;
        }
        if (!quoted && c == QLatin1Char(':') && i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
            out.sql += QLatin1String("::");
            ++i;
            continue;
        }
        // ":A, :b, :a" gives "$1, $2, $1" with order A, B when numbered, else "?, ?, ?" with order
        // A, B, A.
        if (!quoted && c == QLatin1Char(':') && i + 1 < n &&
            (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            if (numbered) {
                int k = distinct.value(name, -1);
                if (k < 0) {
                    k = int(distinct.size());
                    distinct.insert(name, k);
                    out.order << name;
                }
                out.sql += QLatin1Char('$') + QString::number(k + 1);
            } else {
                out.order << name;
                out.sql += QLatin1Char('?');
            }
            i = j - 1;
            continue;
        }
        out.sql += c;
    }
    return out;
}

namespace {
constexpr size_t kSpareBlocks = 16;
constexpr size_t kSpareChars = 16384;  // a larger block is freed, not kept
using SpareBlocks = ThreadSpares<std::unique_ptr<CellBlock>, kSpareBlocks>;
}  // namespace

CellBlock* CellBlock::fresh()
{
    std::unique_ptr<CellBlock> b;
    return SpareBlocks::take(b) ? b.release() : new CellBlock;
}

// Reached when the last reference goes, so the block has one owner here; if the spares are full,
// kept frees it.
void CellBlock::recycle(CellBlock* b)
{
    std::unique_ptr<CellBlock> kept(b);
    if (b->chars_.size() > kSpareChars || b->ends_.capacity() > kSpareChars)
        return;
    b->columns = 0;
    b->used_ = 0;
    b->ends_.clear();
    SpareBlocks::keep(std::move(kept));
}

CellBlock& CellRef::detach()
{
    if (!b_) {
        b_ = CellBlock::fresh();
        b_->refs_ = 1;
    } else if (b_->refs_ > 1) {
        auto* copy = CellBlock::fresh();
        copy->columns = b_->columns;
        copy->chars_ = b_->chars_;
        copy->used_ = b_->used_;
        copy->ends_ = b_->ends_;
        copy->refs_ = 1;
        --b_->refs_;
        b_ = copy;
    }
    return *b_;
}

// Cells "ab", NULL, "c" store the ends 2, 2 with the mark, 3, so cell 2 runs from 2 to 3. The mark
// is masked off both ends, or a NULL would spoil the start of the cell after it.
QByteArrayView CellBlock::view(qsizetype k) const
{
    const quint32 from = k > 0 ? ends_[size_t(k - 1)] & ~kNullCell : 0;
    const quint32 to = ends_[size_t(k)] & ~kNullCell;
    return QByteArrayView(chars_.data() + from, qsizetype(to - from));
}

bool CellBlock::isNull(qsizetype k) const { return ends_[size_t(k)] & kNullCell; }

QString CellBlock::cell(qsizetype k) const
{
    if (ends_[size_t(k)] & kNullCell)
        return {};
    const QByteArrayView v = view(k);
    return v.isEmpty() ? QStringLiteral("") : QString::fromUtf8(v);
}

QStringList CellBlock::column(int col, int rows) const
{
    // A run of equal values shares one text for up to kSharedRun rows: rows made on
    // threads at once (kit::ForRowBlocks) then copy texts of their own, where one
    // text's count changed from several threads makes each wait on the others.
    constexpr qsizetype kSharedRun = 1024;
    QStringList out;
    out.reserve(rows);
    for (qsizetype r = 0, k = col; r < rows && k < size(); ++r, k += columns) {
        // Row 0 never looks back, so k - columns stays in range. NULL and empty text have equal
        // views, hence the compare of their marks.
        if (r % kSharedRun != 0 && (ends_[size_t(k)] & kNullCell) == (ends_[size_t(k - columns)] & kNullCell) &&
            view(k) == view(k - columns))
            out.append(out.constLast());
        else
            out.append(cell(k));
    }
    return out;
}

char* CellBlock::room(qsizetype n)
{
    // Growing may move the text, so a pointer got earlier is void; used_ is left for the caller to
    // advance.
    if (used_ + size_t(n) > chars_.size())
        chars_.resize(std::max(chars_.size() * 2, used_ + size_t(n)));
    return chars_.data() + used_;
}

void CellBlock::reserve(qsizetype cells)
{
    ends_.reserve(size_t(cells));
    room(cells * 8);
}

void CellBlock::tooLong() { throw DbError(QStringLiteral("a result holds more text than one read can keep")); }

char* encodeUtf8(QStringView text, char* out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const char16_t* in = text.utf16();
    // Four units at a time while they are all ASCII.
    for (; i + 4 <= n; i += 4, out += 4) {
        quint64 w;
        std::memcpy(&w, in + i, 8);
        // Tests the top nine bits of each unit: 0x7F passes, 0x80 ends the fast loop.
        if (w & 0xFF80FF80FF80FF80ull)
            break;
        out[0] = char(in[i]);
        out[1] = char(in[i + 1]);
        out[2] = char(in[i + 2]);
        out[3] = char(in[i + 3]);
    }
    while (i < n && in[i] < 0x80)
        *out++ = char(in[i++]);
    if (i < text.size()) {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        out = utf8.appendToBuffer(out, text.sliced(i));
    }
    return out;
}

void CellBlock::add(QStringView text, bool null)
{
    // Three bytes a unit is the most UTF-8 needs: a surrogate pair takes four for its two units.
    char* const start = room(text.size() * 3);
    used_ += size_t(encodeUtf8(text, start) - start);
    end(null);
}

void ResultSet::start(QStringList columnNames, qsizetype expectedRows)
{
    names = std::move(columnNames);
    rows = 0;
    // Fields may still hold the last result's block: letting go of it first gives this result
    // another block without a copy.
    cells_.reset();
    CellBlock& b = cells_.write();
    b.columns = int(names.size());
    b.reserve(names.size() * std::max<qsizetype>(expectedRows, 1));
}

void ResultSet::append(const QString& cell)
{
    CellBlock& b = cells_.write();
    b.columns = int(names.size());
    b.add(cell, cell.isNull());
}

QString ResultSet::at(int col, int row) const
{
    // With 3 columns, row 2 and column 1 give cell 7. Out of range reads as the null text, the
    // same as a NULL cell.
    const qsizetype k = qsizetype(row) * names.size() + col;
    if (!cells_ || col < 0 || col >= names.size() || k < 0 || k >= cells_->size())
        return {};
    return cells_->cell(k);
}

QStringList ResultSet::column(int col) const
{
    if (!cells_ || col < 0 || col >= names.size())
        return {};
    return cells_->column(col, rows);
}

QStringList ResultSet::cells() const
{
    QStringList out;
    for (qsizetype k = 0, n = cells_ ? cells_->size() : 0; k < n; ++k)
        out.append(cells_->cell(k));
    return out;
}

const Param* findParam(const Params& params, const QString& name, size_t from)
{
    const size_t n = params.size();
    // With 3 parameters and from 2 the order is 2, 0, 1; the modulo also takes a from equal to n.
    for (size_t k = 0; k < n; ++k) {
        const Param& p = params[(from + k) % n];
        if (p.name == name)
            return &p;
    }
    // toPositional gives names in upper case, so a parameter named in lower case is found only
    // here.
    for (const Param& p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

}  // namespace db
