#pragma once
// The amounts a clerk gets wrong into a money field of a screen, typed key by key
// or pasted with Ctrl+V, and what the field must make of each: refused at once in
// the words of what was wrong, never showing a number the clerk did not type.
#include "app/widgets/TNumEdit.h"
#include "platform/core/Format.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

namespace wrongwon {

// A money field of a screen: its caption, and for a field that takes at most what
// is owed (and proposes it), that amount.
struct Field {
    const char* name;  // object name
    QString caption;
    std::optional<qint64> owed;
};

// Every wrong amount, typed and pasted over the whole of `field` and ended with
// Enter, after `show` has put into it what the screen shows there (a click on the
// row, the form chosen): `told` (the screen's message sink) holds the one refusal
// in its words at once; from then on the field shows only what it showed before
// or, for a field of what is owed, nothing; a typed fraction keeps the won typed
// before its point. Then
// `nothingSaved` presses the screen's save and checks that none of it was stored
// (not after the typed fraction, whose whole won stand as typed).
inline void ExpectEachRefused(TNumEdit* field, const Field& f, QStringList& told, const std::function<void()>& show,
                              const std::function<void()>& nothingSaved)
{
    const qint64 most = f.owed.value_or(999'999'999'999'999);
    const QString minus = QStringLiteral("%1에는 음수를 입력할 수 없습니다.").arg(f.caption);
    const QString fraction = QStringLiteral("%1에는 소수점 없이 원 단위의 금액을 입력하십시오.").arg(f.caption);
    const QString letters = QStringLiteral("%1에는 숫자만 입력하십시오.").arg(f.caption);
    const QString tooMuch =
        QStringLiteral("%1에는 숫자로 %2원 이하의 금액을 입력하십시오.").arg(f.caption, fmt::Money(most));
    struct Case {
        QString text, words;
    };
    QList<Case> cases = {{"-3000", minus},
                         {"2500.5", fraction},
                         {"12a3", letters},
                         {";9410123456781234=2712?", letters},
                         {"12345678901234567890", tooMuch}};
    if (f.owed)
        cases.append({QString::number(*f.owed + 4000), tooMuch});
    for (const Case& c : cases)
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(f.caption, c.text, pasted ? "pasted" : "typed").toStdString());
            show();
            const QString before = f.owed ? QString() : field->text().trimmed();
            told.clear();
            QStringList shownAfter;
            const QMetaObject::Connection watch = QObject::connect(field, &QLineEdit::textChanged, [&] {
                if (!told.isEmpty())
                    shownAfter << field->text().trimmed();
            });
            field->setFocus();
            field->selectAll();
            if (pasted) {
                QApplication::clipboard()->setText(c.text);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(field, c.text);
            }
            const QString left = !pasted && c.words == fraction ? QStringLiteral("2,500") : before;
            // Told at once, the field showing what it is left with.
            EXPECT_EQ(told, QStringList{c.words});
            EXPECT_EQ(fmt::Amount(field->text()), fmt::Amount(left));
            if (left.isEmpty()) {
                EXPECT_EQ(field->text().trimmed(), "");
            }
            QObject::disconnect(watch);
            QTest::keyClick(field, Qt::Key_Return);
            for (const QString& t : shownAfter)
                EXPECT_TRUE(t.isEmpty() || fmt::Amount(t) == fmt::Amount(left)) << t.toStdString();
            if (left == before)
                nothingSaved();
        }
}

}  // namespace wrongwon
