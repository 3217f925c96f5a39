#include "platform/db/Record.h"
#include "platform/db/Errors.h"
#include "platform/db/Parallel.h"
#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace db {

void Field::giveBackCells() const
{
    if (owns_ && --cells_->refs_ == 0)
        CellBlock::recycle(cells_);
    cells_ = nullptr;
}

void Field::make() const
{
    if (!cells_)
        return;
    if (state_ == Text)
        new (&text_) QString(cells_->cell(col_));
    else
        new (&list_) QStringList(cells_->column(col_, rows_));
    giveBackCells();
    owns_ = true;
}

void Field::made(QStringList texts) const
{
    new (&list_) QStringList(std::move(texts));
    giveBackCells();
    owns_ = true;
}

void Field::drop()
{
    if (cells_)
        giveBackCells();
    else if (state_ == Array)
        list_.~QStringList();
    else
        text_.~QString();
}

void Field::reset()
{
    if (state_ == Empty)
        return;
    drop();
    state_ = Empty;
    owns_ = false;
}

QString Field::text() const
{
    switch (state_) {
    case Empty: return {};
    case Text: make(); return text_;
    case Array: return list().value(0);
    }
    return {};
}

const QStringList& Field::list() const
{
    static const QStringList none;
    if (state_ != Array)
        return none;
    make();
    return list_;
}

void Field::setText(const QString& t)
{
    QString kept = t;  // t may be an element of this field's own array
    reset();
    new (&text_) QString(std::move(kept));
    cells_ = nullptr;
    owns_ = true;
    rows_ = 0;
    state_ = Text;
}

void Field::setList(QStringList l)
{
    reset();
    new (&list_) QStringList(std::move(l));
    cells_ = nullptr;
    owns_ = true;
    rows_ = int(list_.size());
    state_ = Array;
}

void Field::clear() { reset(); }

QStringList Field::takeList()
{
    if (state_ != Array)
        return {};
    make();
    QStringList taken = std::move(list_);
    reset();
    return taken;
}

Record::~Record()
{
    if (held_ && --held_->refs_ == 0)
        CellBlock::recycle(held_);
}

const std::vector<Field*>& Record::fields() const
{
    // Every field is made with its record, before anything asks.
    if (fields_.empty() && last_) {
        for (Field* f = last_; f; f = f->previous_)
            fields_.push_back(f);
        std::reverse(fields_.begin(), fields_.end());
    }
    return fields_;
}

Field* Record::field(const QString& name) const
{
    for (Field* f : fields())
        if (name.compare(f->name(), Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

void Record::makeTexts() const
{
    for (const Field* f : fields())
        if (f->state_ != Field::Empty)
            f->make();
}

void Record::makeTextsAtOnce(int threads) const
{
    std::vector<const Field*> lists;
    for (const Field* f : fields())
        if (f->state_ == Field::Array && f->cells_)
            lists.push_back(f);
    threads = std::min(threads, int(lists.size()));
    if (threads > 1) {
        // The threads only read the shared block; its count and the fields change here.
        std::vector<QStringList> made(lists.size());
        runInParallel(threads, [&](int t) {
            for (size_t k = size_t(t); k < lists.size(); k += size_t(threads))
                made[k] = lists[k]->cells_->column(lists[k]->col_, lists[k]->rows_);
        });
        for (size_t k = 0; k < lists.size(); ++k)
            lists[k]->made(std::move(made[k]));
    }
    makeTexts();
}

int Record::joinLists(const std::vector<Record*>& parts)
{
    // Every row of each part in turn.
    std::vector<std::pair<int, int>> order;
    for (size_t k = 0; k < parts.size(); ++k) {
        int rows = 0;
        for (const Field* f : parts[k]->fields())
            rows = std::max(rows, f->count());
        for (int i = 0; i < rows; ++i)
            order.emplace_back(int(k), i);
    }
    return joinLists(parts, order);
}

int Record::joinLists(const std::vector<Record*>& parts, const std::vector<std::pair<int, int>>& order)
{
    const std::vector<Field*>& mine = fields();
    // Each filled field's lists of the parts, taken; a part that read no such column has none.
    std::vector<std::vector<QStringList>> lists(mine.size());
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::vector<Field*>& theirs = parts[k]->fields();
        if (theirs.size() != mine.size())
            throw DbError(QStringLiteral("%1: parts of another record type").arg(QLatin1String(typeid(*this).name())));
        for (size_t f = 0; f < theirs.size(); ++f) {
            if (!theirs[f]->isArray())
                continue;
            lists[f].resize(parts.size());
            lists[f][k] = theirs[f]->takeList();
        }
    }
    if (order.empty())
        return -1;
    // Each field's rows on its own (its texts move, no count changes): a year's
    // list of twenty columns spends tens of milliseconds on one thread.
    const auto joinField = [&](size_t f) {
        std::vector<QString*> from(parts.size());
        std::vector<qsizetype> held(parts.size());
        for (size_t k = 0; k < parts.size(); ++k) {
            QStringList& l = lists[f][k];
            held[k] = l.size();
            from[k] = l.isEmpty() ? nullptr : l.data();
        }
        // Null texts first, each then taking its row's text: a swap of pointers.
        QStringList joined(qsizetype(order.size()));
        QString* to = joined.data();
        for (const auto& [part, row] : order) {
            if (row < held[size_t(part)])
                *to = std::move(from[size_t(part)][row]);
            ++to;
        }
        mine[f]->setList(std::move(joined));
        lists[f].clear();
    };
    std::vector<size_t> filled;
    for (size_t f = 0; f < mine.size(); ++f)
        if (!lists[f].empty())
            filled.push_back(f);
    const int threads = order.size() * filled.size() >= 100000 ? int(std::min<size_t>(4, filled.size())) : 1;
    runInParallel(threads, [&](int t) {
        for (size_t k = size_t(t); k < filled.size(); k += size_t(threads))
            joinField(filled[k]);
    });
    return int(order.size());
}

namespace {

// A record type and the column names of a result, by the names' storage: sessions
// hand every run of a kept statement the same shared list.
struct ColumnMapKey {
    const std::type_info* type;
    const QString* names;
    bool operator==(const ColumnMapKey&) const = default;
};

struct ColumnMapKeyHash {
    size_t operator()(const ColumnMapKey& k) const
    {
        return std::hash<const void*>()(k.type) ^ (std::hash<const void*>()(k.names) * 31);
    }
};

struct ColumnMap {
    QStringList names;  // keeps the storage the key points at alive
    std::vector<std::ptrdiff_t> fields;  // each column's field as its place in the record
};

}  // namespace

const std::vector<std::ptrdiff_t>& Record::mapColumns(const ResultSet& r) const
{
    static const std::vector<std::ptrdiff_t> none;
    if (r.names.isEmpty())
        return none;
    thread_local std::unordered_map<ColumnMapKey, ColumnMap, ColumnMapKeyHash> maps;
    const ColumnMapKey key{&typeid(*this), r.names.constData()};
    if (auto it = maps.find(key); it != maps.end())
        return it->second.fields;
    // A field's place in the record is the same in every record of its type: the
    // reads find a column's field without the record's list.
    const std::vector<Field*>& all = fields();
    std::vector<std::ptrdiff_t> map;
    map.reserve(size_t(r.names.size()));
    int last = -1;
    for (const QString& n : r.names) {
        // Select lists mostly follow the field order: try the next field first.
        const size_t next = size_t(last + 1);
        int found = next < all.size() && all[next]->name() == n ? int(next) : -1;
        for (size_t i = 0; found < 0 && i < all.size(); ++i)
            if (all[i]->name() == n)
                found = int(i);
        if (found < 0)
            throw DbError(QStringLiteral("%1: column %2 has no field").arg(QLatin1String(typeid(*this).name()), n));
        map.push_back(reinterpret_cast<const char*>(all[size_t(found)]) - reinterpret_cast<const char*>(this));
        last = found;
    }
    // Lists that sessions build afresh for every run would pile up here.
    if (maps.size() >= 4096)
        maps.clear();
    return maps.emplace(key, ColumnMap{r.names, std::move(map)}).first->second.fields;
}

void Record::keepLentCells()
{
    for (Field* f : fields())
        if (f->state_ != Field::Empty && f->cells_ && !f->owns_) {
            ++f->cells_->refs_;
            f->owns_ = true;
        }
    if (--held_->refs_ == 0)
        CellBlock::recycle(held_);
    held_ = nullptr;
}

void Record::fill(const ResultSet& r, int rows, bool single)
{
    const std::vector<std::ptrdiff_t>& map = mapColumns(r);
    CellBlock* b = const_cast<CellBlock*>(r.block().get());
    if (!b) {
        for (std::ptrdiff_t place : map)
            fieldAt(place).takeCells(nullptr, 0, rows, single);
        return;
    }
    // A record read again: the fields the new read leaves alone keep the old cells.
    if (held_) [[unlikely]]
        keepLentCells();
    held_ = b;
    ++b->refs_;
    // The places and their count read once: a field's stores could alias the map.
    const std::ptrdiff_t* places = map.data();
    const int n = int(map.size());
    for (int c = 0; c < n; ++c)
        fieldAt(places[c]).takeCells(b, c, rows, single, true);
}

int Record::readOne(Query& q)
{
    if (q.open() <= 0)
        return -1;
    fill(q.result(), 1, true);
    return q.result().rows;
}

int Record::readList(Query& q)
{
    if (q.open() <= 0)
        return -1;
    fill(q.result(), q.result().rows, false);
    return q.result().rows;
}

int Record::readAggregate(Query& q, AggregateForm form)
{
    if (q.open() > 0)
        fill(q.result(), 1, form == AggregateForm::Plain);
    return 1;
}

int Record::write(Query& q)
{
    q.exec();
    return 0;
}

long long Record::writeCount(Query& q) { return q.exec(); }

}  // namespace db
