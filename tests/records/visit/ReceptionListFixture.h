#pragma once
// Fixture of the reception, exchange, correction and notice list tests: examinees
// and workplaces, the visits of March 2025 that every list is checked against,
// and helpers for the item, finding, receipt and notice rows the lists test.
#include <QStringList>
#include "VisitFixture.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"

class ReceptionListTest : public VisitTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMCUSTMT", "IMRESVPT",
                "IMEXAMMT", "IMJUDGMT", "IMEXRAYT", "IMPOLTOT", "IMMANAMT", "IMCUSTAT", "IMMAGAMT"};
    }
    // Examinees P0001 김가 (born 1985, "총무"), P0002 이나 (1990, "생산"), P0003 박다
    // (2003, "개발"), P0004 최라 (blank resident number), P0006 강바, P0007 하사; no
    // examinee row for P0005. Workplaces H0001 가나상사 (and a branch row "2"
    // 가나지점), H0002 다라공업, H0009 마바물산 (branch row only).
    void SetUp() override;

    // The period visits, each examined on its own day (reservation date = ORDDAT,
    // form "1", half-year "1", round "1", workplace H0001, package PK1, RCPTYP "N",
    // PAPTP2 "1", INSTP1 "1", CUSTYP "N", AGRTYP "N", NATITP "N", no doctor),
    // named by letter:
    //   I P0001 20250301 kind 01 round 2, received at 10:00, doctor DR1
    //   A P0001 20250310 kind 02, half-year 2, insurance class 2, received at 09:00, doctor DR1
    //   B P0002 20250310 kind 01, half-year 2, consulted, pregnant, received at 12:59, doctor DR1
    //   C P0003 20250312 kind 02, form 2, judged, received at 13:00, H0002, PK2, doctor DR2
    //   D P0001 20250315 kind 01, form 2, reserved, no reception time, H0002
    //   E P0002 20250305 cancelled
    //   F P0004 20250310 received (blank resident number)
    //   G P0005 20250310 received (no examinee row)
    //   H P0003 20250320 received, at H0009 (no workplace row of type "1")
    //   X P0002 20250401 received (after the period)
    static void periodVisits();
    static const inline QString kFrom = QStringLiteral("20250301");
    static const inline QString kTo = QStringLiteral("20250331");

    // A visit of patnum examined and reserved on orddat, kind "01", round "1", the
    // plain values above; then the given values.
    static IMRESVMTRow visitOn(const QString& patnum, const QString& orddat, ColumnTexts given = {});
    static void visit(const QString& patnum, const QString& orddat, ColumnTexts given = {})
    {
        putRow(visitOn(patnum, orddat, given));
    }
    static void examinee(const QString& patnum, const QString& resno, const QString& name, ColumnTexts given = {});
    static void workplace(const QString& custcd, const QString& custyp, const QString& name);
    // An item row in use of a visit (its key parts as in visitOn, ORDDAT orddat),
    // numbered after the earlier ones; then the given values.
    static void item(const QString& patnum, const QString& orddat, const QString& exmcod, ColumnTexts given = {});

    // "field/field/..." of each listed row, in list order.
    static QStringList rows(const RIMRESVMT& r, const QStringList& fields);
    // The letters of the listed period visits, in list order ("?PATNUM/ORDDAT?"
    // for another visit).
    static QString letters(const RIMRESVMT& r);
};
