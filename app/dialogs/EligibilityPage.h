#pragma once
// The insurance corporation's public eligibility page of one examinee: its
// addresses, the values read from it and where they are stored. The window that
// shows it is TQVSINDF1; everything here runs without one.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include "records/visit/VisitKey.h"

namespace eligibility {

// What the opening screen gives: the visit open on it, its workplace, the checkup
// year of its year box, and the examinee's name and resident number.
struct Request {
    VisitKey key;
    QString CUSTCD;
    QString year;
    QString name;
    QString residentNo;
};

// The ten values as the page shows them, in the order they are read.
struct PageValues {
    bool readable = false;  // the page holds "증번호" followed by the examinee's name
    QString copayment, stomach, subscriber, cardNumber, breast, colorectal, acquired, managementNumber, liver, cervix;
};

// The values as they are stored, named by their columns: INSTYP the first-stage
// co-payment flag ("Y"/"N"), CANTP1 to CANTP5 the stomach, breast, colorectal, liver
// and cervix codes ("1" not applicable, "2" covered in full, "3" with a 10 %
// co-payment), INSTP1 the subscriber class ("1" workplace or civil servant, "2"
// other), INSUNO the card number, IPSADT the acquisition date, MANANO the
// workplace's management number.
struct Values {
    QString INSTYP, CANTP1, CANTP2, CANTP3, CANTP4, CANTP5, INSTP1, INSUNO, IPSADT, MANANO;

    // The reception screen's choices: the subscriber group's item, the item of a
    // cancer group (organ 1 stomach to 5 cervix; an empty code counts as "1"),
    // and whether the first-stage panel shows.
    int subscriberIndex() const;
    int cancerIndex(int organ) const;
    bool firstStageShown() const { return INSTYP == QLatin1String("Y"); }
};

// The link page on the portal and the eligibility page on the corporation's site,
// each with the year, resident number and name as query values (trimmed, percent-
// encoded in code page 949, as the pages expect). Empty without an address.
QUrl linkPageAddress(const QString& portalAddress, const QString& year, const QString& residentNo, const QString& name);
QUrl eligibilityPageAddress(const QString& siteAddress, const QString& year, const QString& residentNo,
                            const QString& name);
// The configured addresses (settings EligibilityPortalAddress, EligibilitySiteAddress).
QString portalAddress();
QString siteAddress();

// The body element of a received page as text: code page 949 unless the reply or
// the page names UTF-8.
QString pageBody(const QByteArray& raw, const QByteArray& contentType);

// Reads the ten values from the page text past "증번호" and the examinee's name.
// Tag markers ("<TD", "/TD>", "<FONT") match in either letter case.
PageValues scanPage(const QString& pageText, const QString& name);
// The stored values of the page's; a checkup kind other than "04" and "14" has no
// cancer screening on this visit: every cancer code "1".
Values mapValues(const PageValues& page, const QString& EXMKND);

// Stores the values on the examinee (card number, and the acquisition date when
// there is one), on the workplace (its management number, when both are given)
// and on the visit, in one transaction: a failure leaves all three as they were.
void storeValues(const Request& request, const QString& residentNo, const Values& values);

}  // namespace eligibility
