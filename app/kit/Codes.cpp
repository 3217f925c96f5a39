/*
 * Reads code groups through RIMOCODMT into name tables and combos. A combo entry shows the name
 * and carries the code as its data, which is what ComboCode reads and SelectCode searches. The
 * prompt entry carries an empty code, so a filter left on it reads the same as a combo with
 * nothing chosen.
 */
#include "app/kit/Codes.h"

#include "records/master/RIMOCODMT.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace kit {

void FitChoosePrompt(QComboBox* combo)
{
    const QString prompt = QStringLiteral("선택하세요!!!");
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = prompt;
    const QFontMetrics fm = combo->fontMetrics();
    // The text with a character's room, as the combo lays out its own.
    const QSize text(fm.horizontalAdvance(prompt) + fm.horizontalAdvance(QLatin1Char('x')), fm.height());
    const int needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
    // The width is only ever raised, so a larger minimum set earlier stays.
    combo->setMinimumWidth(std::max(combo->minimumWidth(), needed));
}

QHash<QString, QString> CodeNames(const QString& group)
{
    QHash<QString, QString> names;
    // Should a code come twice in the group, the name read last stands, as insert replaces.
    RIMOCODMT r;
    for (int i = 0, n = r.ListCodes(group, {}, QStringLiteral("COD")); i < n; ++i)
        names.insert(r.DTLCOD[i], r.DTLNME[i]);
    return names;
}

VisitNames VisitCodeNames()
{
    // Each group is a read of its own, four in all, so call this once before a loop over rows and
    // not inside it.
    return {.sbk = CodeNames(QStringLiteral("SBK")),
            .typ = CodeNames(QStringLiteral("TYP")),
            .knd = CodeNames(QStringLiteral("KND")),
            .seq = CodeNames(QStringLiteral("SEQ"))};
}

void FillCodes(QComboBox* combo, const QString& group, FirstEntry first, NoCodes none)
{
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, QStringLiteral("COD"));
    // Decided before the combo is touched: with Keep, its old entries and its choice both survive
    // a group without codes.
    if (n <= 0) {
        if (none == NoCodes::Empty)
            combo->clear();
        return;
    }
    combo->clear();
    if (first == FirstEntry::Choose)
        combo->addItem(QStringLiteral("선택하세요!!!"), QString());
    for (int i = 0; i < n; ++i)
        combo->addItem(r.DTLNME[i], r.DTLCOD[i]);
    // With FirstEntry::None entry 0 is the first code itself, so the combo starts on a real code
    // and not on an empty one.
    combo->setCurrentIndex(0);
}

void FillCodeFilters(std::initializer_list<std::pair<QComboBox*, const char*>> combos, NoCodes none)
{
    for (const auto& [combo, group] : combos)
        FillCodes(combo, QLatin1String(group), FirstEntry::Choose, none);
}

void FillDoctors(QComboBox* doctor, int current, const QString& group)
{
    RIMOCODMT d;
    const int n = d.ListUsedInSequence(group, {}, {}, {});
    if (n <= 0)
        return;
    doctor->clear();
    doctor->addItem(QStringLiteral("선택하세요!!!"), QString());
    for (int i = 0; i < n; ++i) {
        doctor->addItem(d.DTLNME[i], d.DTLCOD[i]);
        // The prompt holds index 0, so doctor i sits at i + 1; the prompt has no data under these
        // two roles.
        doctor->setItemData(i + 1, d.DTLNME[i], DoctorNameRole);
        doctor->setItemData(i + 1, d.DTLTXT[i], DoctorTextRole);
    }
    // `current` counts the prompt too: 0 is the prompt, 1 the first doctor.
    doctor->setCurrentIndex(current);
    // Filled once its screen is shown, a combo keeps the minimum width it had empty, and a full row
    // squeezes it to that, cutting the prompt.
    doctor->setMinimumWidth(qMax(doctor->minimumWidth(), doctor->sizeHint().width()));
}

void FillVisitFilters(QComboBox* sbk, QComboBox* typ, QComboBox* knd, QComboBox* seq, QComboBox* doctor)
{
    FillCodeFilters({{sbk, "SBK"}, {typ, "TYP"}, {knd, "KND"}, {seq, "SEQ"}});
    doctor->clear();
    // FillDoctors returns early when it finds no doctor, so the prompt is put in beforehand. When
    // it does find some it clears the combo first, and the prompt is not doubled.
    doctor->addItem(QStringLiteral("선택하세요!!!"), QString());
    FillDoctors(doctor);
}

QString ComboCode(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

bool SelectCode(QComboBox* combo, const QString& code)
{
    // An empty code finds the prompt entry, so SelectCode with an empty text sets a filter back to
    // it.
    const int i = combo->findData(code);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

}  // namespace kit
