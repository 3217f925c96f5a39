#pragma once
// The first rounds of the second-round visits of a visit list (the result
// screens' and reports' lists), read in one statement and looked up by key.
#include <QHash>
#include <QString>

class RIMRESVMT;

struct FirstRound {
    QString date;     // ORDDAT of the first round
    QString package;  // its PKGCOD
};

class FirstRounds {
public:
    // The filter of the list the rows came from: its period, key parts, workplace
    // and examinee. Reads nothing when none of the n rows is a second round.
    static FirstRounds read(const RIMRESVMT& list, int n, const QString& from, const QString& to,
                            const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                            const QString& custcd, const QString& patnum);
    // The first round of row i of the list; null when it has none (or is no second round).
    const FirstRound* of(const RIMRESVMT& list, int i) const;

private:
    QHash<QString, FirstRound> rounds_;
};
