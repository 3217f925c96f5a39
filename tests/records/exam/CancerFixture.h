#pragma once
// Fixture of the cancer-screening record tests: the nine tables of the five organs
// in both databases, and a visit "C0001" examined on kCancerDay.
#include <QStringList>
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "support/DbFixture.h"

inline const QString kCancerDay = QStringLiteral("20250310");
inline const QString kCancerLater = QStringLiteral("20250324");
// The visit's row key, as the operations take it.
#define CANCER_VISIT "C0001", kCancerDay, "1", "1", "41", "1", kCancerDay

class CancerTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMCANGMT", "IMCANGNT", "IMCANMAT", "IMCANMNT", "IMCANCCT",
                "IMCANCNT", "IMCANHMT", "IMCANHNT", "IMCANUMT"};
    }

    // A main row of the visit with every column after the key filled: a text as
    // wide as its column (Hangul in the wide ones), different for each variant and
    // column; REQTYP as given.
    template <class R>
    static typename R::Row filledRow(int variant, const QString& reqtyp = "N")
    {
        typename R::Row row{};
        const QStringList key = {"C0001", kCancerDay, "1", "1", "41", "1", kCancerDay};
        int i = 0;
        for (const auto& m : R::Row::members()) {
            const QString name = QLatin1String(m.name);
            if (i < key.size()) {
                row.*(m.member) = key[i++];
                continue;
            }
            const int width = R::table().column(name)->length;
            QString v;
            if (name == "REQTYP")
                v = reqtyp;
            else if (width >= 100)
                v = QStringLiteral("판정 %1 %2").arg(name).arg(variant);
            else if (width >= 7)
                v = (name + QString::number(variant)).left(width);
            else
                v = QString(width, QChar('0' + (variant + i) % 10));
            row.*(m.member) = v;
            ++i;
        }
        return row;
    }
};
