/*
 * Runs the search dialogs and turns the globals they leave behind into a returned Pick. Each
 * search clears G_RetCode, lets the dialog run and reads the globals straight after it, since the
 * next search overwrites them. An empty code is the sole sign that nothing was chosen.
 */
#include "app/kit/Search.h"

#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "platform/core/Settings.h"
#include "records/master/RQVSZIPMT.h"

#include <QLabel>
#include <QLineEdit>

namespace {

std::optional<kit::Pick> searchResult()
{
    if (G_RetCode.isEmpty())
        return std::nullopt;
    kit::Pick p{G_RetCode, G_RetName, {}};
    // Entry 0 is not handed on and trailing empty entries are cut, but gaps inside stay so that
    // Pick::item keeps its numbering. Entries "", "A", "", "B", "", "" give last = 3 and items
    // "A", "", "B"; item(3) is "B" and item(5) is empty.
    int last = int(G_RetItems.size()) - 1;
    while (last > 0 && G_RetItems[size_t(last)].isEmpty())
        --last;
    for (int k = 1; k <= last; ++k)
        p.items << G_RetItems[size_t(k)];
    return p;
}

}  // namespace

namespace kit {

bool TypeAddressWhileNoPostalCodes(std::initializer_list<QLineEdit*> lines)
{
    const bool typed = RQVSZIPMT().CountRows() == 0;
    for (QLineEdit* line : lines) {
        line->setReadOnly(!typed);
        // Shaded while only the look-up writes it, as the screens' other read-only codes.
        line->setStyleSheet(typed ? QString() : QStringLiteral("background: lightgray"));
    }
    return typed;
}

QString TypeAddressText() { return QStringLiteral("등록된 우편번호가 없어 주소를 직접 입력합니다."); }

std::optional<Pick> Search(QWidget* parent, SearchKind kind, const SearchFilter& filter)
{
    TQVSCOMF1 dlg(parent);
    dlg.SearchKind = quint8(kind);
    dlg.SearchText = filter.text;
    dlg.SearchCode1 = filter.code1;
    dlg.SearchCode2 = filter.code2;
    dlg.SearchCode3 = filter.code3;
    // Without this, a dialog left without a choice would return the code of the search before it.
    G_RetCode.clear();
    G_RetName.clear();
    dlg.exec();
    return searchResult();
}

// A template because QLabel and QLineEdit each have setText but share no base class that declares
// it.
template <class NameWidget>
static std::optional<Pick> searchInto(QWidget* parent, SearchKind kind, QLineEdit* edit, NameWidget* name,
                                      SearchFilter filter)
{
    // Replaces whatever text the caller put in the filter; the filter is a copy, so the caller's
    // own stays.
    filter.text = edit->text().trimmed();
    std::optional<Pick> p = Search(parent, kind, filter);
    if (p) {
        edit->setText(p->code);
        if (name)
            name->setText(p->name);
    }
    return p;
}

std::optional<Pick> SearchInto(QWidget* parent, SearchKind kind, QLineEdit* edit, QLabel* name,
                               const SearchFilter& filter)
{
    return searchInto(parent, kind, edit, name, filter);
}

std::optional<Pick> SearchInto(QWidget* parent, SearchKind kind, QLineEdit* edit, QLineEdit* name,
                               const SearchFilter& filter)
{
    return searchInto(parent, kind, edit, name, filter);
}

std::optional<Pick> SearchExaminee(const QString& text)
{
    G_RetCode.clear();
    TQVPATSF1::Lookup(text);
    return searchResult();
}

}  // namespace kit
