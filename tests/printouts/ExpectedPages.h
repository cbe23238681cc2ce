/*
 * Builds the expected lines of the two full printouts from a head record and employee records,
 * both given as column maps. T reads a column, Greek formats an amount, and the page functions
 * join labels, blanks and values into string lists in print order. Each kind has its own first
 * page, registry lines, continuation head and closing page, while PageHeadLines and ClosingTail
 * are shared by both. The caller works out page numbers and the total, and appends the employee
 * blocks to the lines returned. No state is kept between calls.
 */
#pragma once

// The page texts that the printouts must produce, built here from the layouts line by line
// (labels padded to their widths, values in their forms), independently of the program's
// own literals.

#include "printouts/PrintoutTestSupport.h"

namespace Expected {

// Reads a column as trimmed text. A missing or null column gives an empty text, so callers that
// must print a zero have to test for null themselves before formatting.
inline QString T(const QVariantMap& m, const char* column)
{
    return m.value(QString::fromLatin1(column)).toString().trimmed();
}

/// An amount text in the Greek number format: points between groups of three, a decimal
/// comma and two decimals.
inline QString Greek(const QString& amount)
{
    // Blank input stays blank and does not become 0,00. Row amounts rely on this, while the totals
    // of page 1 turn null into "0" before they call.
    const QString text = amount.trimmed();
    if (text.isEmpty())
        return text;
    // The stored text uses a decimal comma as well. Without one, the whole text counts as the
    // integer part.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    QString whole = comma < 0 ? text : text.left(comma);
    QString fraction = comma < 0 ? QString() : text.mid(comma + 1);
    // Leading zeros go, but the last digit stays, so "007" gives "7" and "000" gives "0".
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // A text that starts with its comma has no integer digits: ",5" becomes "0,50".
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // Pads to two decimals and never cuts: "5" gives "50", an empty fraction gives "00", and a
    // third decimal would stay and show up as a difference.
    fraction = fraction.leftJustified(2, QLatin1Char('0'));
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A point goes in wherever the number of digits still to come is a multiple of three. For
        // "12345" that happens at i = 2, with three digits left, giving "12.345"; the test on i
        // keeps "123" from starting with a point.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole.at(i);
    }
    return grouped + QLatin1Char(',') + fraction;
}

// The tests also use this to check the end of the page line, for example "2 από 3".
inline QString PageOf(int p, int n)
{
    return QString::number(p) + QStringLiteral(u" από ") + QString::number(n);
}

/// The K and the second A of the ordinary row label are Latin letters.
inline QString LatinAmkaLabel()
{
    // The two Latin letters are given by number because they look the same as the Greek ones on
    // screen; typed as letters, a wrong one would go unnoticed.
    return QStringLiteral(u"Α.Μ.") + QChar(0x004B) + QLatin1Char('.') + QChar(0x0041) + QStringLiteral(".:");
}

// The 29 lines of one ordinary employee, without any empty line after them. Tests find single
// lines by their offset from the start of the block, for example 9 for the full-day line, so a
// line added or moved here shifts those offsets too.
inline QStringList OrdinaryBlock(const QVariantMap& r)
{
    // Compares trimmed text with "1". CodedValuesAsWords expects ΝΑΙ for "1,0" as well, which this
    // helper does not give, so rows compared through a whole block need a plain 1 for yes.
    auto yes = [&](const char* c) {
        return T(r, c) == QStringLiteral("1") ? QStringLiteral(u"ΝΑΙ") : QStringLiteral(u"ΟΧΙ");
    };
    // A null amount in a row prints as nothing after its label, unlike the null totals of page 1.
    auto amount = [&](const char* c) { return Greek(T(r, c)); };
    return {
        L(QStringLiteral(u"ΑΡ. ΠΑΡΑΡΤ./ΚΑΔ:"), 24) + T(r, "emp_branch_id") + QStringLiteral(" / ")
            + T(r, "kad"),
        L(QStringLiteral(u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ:"), 24) + T(r, "insured_id"),
        L(LatinAmkaLabel(), 24) + T(r, "amka"),
        L(QStringLiteral(u"ΕΠΩΝΥΜΟ:"), 24) + T(r, "surname"),
        L(QStringLiteral(u"ΟΝΟΜΑ:"), 24) + T(r, "name"),
        L(QStringLiteral(u"ΟΝΟΜΑ ΠΑΤΡΟΣ:"), 24) + T(r, "father_name"),
        L(QStringLiteral(u"ΟΝΟΜΑ ΜΗΤΡΟΣ:"), 24) + T(r, "mother_name"),
        L(QStringLiteral(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΕΩΣ:"), 24) + T(r, "birth_date"),
        L(QStringLiteral(u"Α.Φ.Μ.:"), 24) + T(r, "taxation_id"),
        L(QStringLiteral(u"ΠΛΗΡΕΣ ΩΡΑΡΙΟ:"), 24) + yes("full_day"),
        L(QStringLiteral(u"ΟΛΕΣ ΕΡΓΑΣΙΜΕΣ:"), 24) + yes("all_days"),
        L(QStringLiteral(u"ΚΥΡΙΑΚΕΣ:"), 24) + T(r, "sundays_sum"),
        L(QStringLiteral(u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ:"), 24) + T(r, "insur_categ_code"),
        L(QStringLiteral(u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦΑΛ.:"), 24) + T(r, "special_insur_code"),
        L(QStringLiteral(u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ:"), 24) + T(r, "covcod_cover_code"),
        L(QStringLiteral(u"ΜΙΣΘΟΛΟΓΙΚΗ ΠΕΡΙΟΔΟΣ:"), 24) + T(r, "sal_month") + QLatin1Char('/')
            + T(r, "sal_year"),
        L(QStringLiteral(u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:"), 24) + T(r, "sal_from"),
        L(QStringLiteral(u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:"), 24) + T(r, "sal_to"),
        L(QStringLiteral(u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ:"), 24) + T(r, "wage_code"),
        L(QStringLiteral(u"ΗΜΕΡΕΣ ΑΣΦΑΛΙΣΗΣ:"), 24) + T(r, "insurance_days"),
        L(QStringLiteral(u"ΗΜΕΡΟΜΙΣΘΙΟ:"), 24) + amount("daily_wages"),
        L(QStringLiteral(u"ΑΠΟΔΟΧΕΣ:"), 24) + amount("salary"),
        L(QStringLiteral(u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.:"), 24) + amount("insured_contr"),
        L(QStringLiteral(u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ:"), 24) + amount("employer_contr"),
        L(QStringLiteral(u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ:"), 24) + amount("total_contr"),
        L(QStringLiteral(u"ΕΠΙΔΟΤ. ΑΣΦΑΛ. (ΠΟΣΟ):"), 24) + amount("subsidy_amount"),
        L(QStringLiteral(u"ΕΠΙΔΟΤ. ΕΡΓΟΔ. (%):"), 24) + amount("emp_subsidy_percent"),
        L(QStringLiteral(u"ΕΠΙΔΟΤ. ΕΡΓΟΔ. (ΠΟΣΟ):"), 24) + amount("emp_subsidy_amount"),
        L(QStringLiteral(u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΕΣ:"), 24) + amount("payed_contr"),
    };
}

// The 28 lines of one construction employee. Two labels run over two lines; the first line of each
// carries no value but is still padded to 24, so its trailing blanks belong to the expected text.
inline QStringList ConstructionBlock(const QVariantMap& r)
{
    auto amount = [&](const char* c) { return Greek(T(r, c)); };
    // Read without trimming, unlike the other columns of the block: a stored " 1" counts as
    // unmarried, as CodedValuesAsWords expects of the printout.
    const QString married = r.value(QStringLiteral("married_status")).toString() == QStringLiteral("1")
        ? QStringLiteral(u"ΕΓΓΑΜΟΣ")
        : QStringLiteral(u"ΑΓΑΜΟΣ");
    return {
        L(QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ"), 24),
        L(QStringLiteral(u"ΕΚΤΕΛΕΣΗΣ ΕΡΓΟΥ:"), 24) + T(r, "vem_code"),
        L(QStringLiteral(u"ΑΡΙΘΜ. ΜΗΤΡΩΟΥ ΑΣΦ:"), 24) + T(r, "insured_id"),
        L(QStringLiteral(u"Α.Μ.Κ.Α.:"), 24) + T(r, "amka"),
        L(QStringLiteral(u"ΕΠΩΝΥΜΟ:"), 24) + T(r, "surname"),
        L(QStringLiteral(u"ΟΝΟΜΑ:"), 24) + T(r, "name"),
        L(QStringLiteral(u"ΟΝΟΜΑ ΠΑΤΡΟΣ:"), 24) + T(r, "father_name"),
        L(QStringLiteral(u"ΟΝΟΜΑ ΜΗΤΡΟΣ:"), 24) + T(r, "mother_name"),
        L(QStringLiteral(u"ΗΜ/ΝΙΑ ΓΕΝΝΗΣΕΩΣ:"), 24) + T(r, "birth_date"),
        L(QStringLiteral(u"Α.Φ.Μ.:"), 24) + T(r, "taxation_id"),
        L(QStringLiteral(u"ΑΓΑΜΟΣ / ΕΓΓΑΜΟΣ:"), 24) + married,
        L(QStringLiteral(u"ΑΡΙΘΜΟΣ ΤΡΙΕΤΙΩΝ:"), 24) + T(r, "triennium_num"),
        L(QStringLiteral(u"ΚΥΡΙΑΚΕΣ:"), 24) + T(r, "sundays_sum"),
        L(QStringLiteral(u"ΚΩΔΙΚΟΣ ΕΙΔΙΚΟΤΗΤΑΣ:"), 24) + T(r, "categ_code"),
        L(QStringLiteral(u"ΕΙΔ. ΠΕΡΙΠΤ. ΑΣΦΑΛ.:"), 24) + T(r, "special_code"),
        L(QStringLiteral(u"ΠΑΚΕΤΟ ΚΑΛΥΨΗΣ:"), 24) + T(r, "cover_code"),
        L(QStringLiteral(u"ΑΠΟ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:"), 24) + T(r, "sal_from"),
        L(QStringLiteral(u"ΕΩΣ ΗΜ/ΝΙΑ ΑΠΑΣΧΟΛ.:"), 24) + T(r, "sal_to"),
        L(QStringLiteral(u"ΤΥΠΟΣ ΑΠΟΔΟΧΩΝ:"), 24) + T(r, "wage_code"),
        L(QStringLiteral(u"ΗΜΕΡΕΣ ΑΠΑΣΧΟΛΗΣΗΣ:"), 24) + T(r, "insurance_days"),
        L(QStringLiteral(u"ΗΜΕΡΟΜΙΣΘΙΟ:"), 24) + amount("daily_wages"),
        L(QStringLiteral(u"ΑΠΟΔΟΧΕΣ:"), 24) + amount("salary"),
        L(QStringLiteral(u"ΚΑΤΑΣΚ. ΦΑΣΗ ή"), 24),
        L(QStringLiteral(u"ΕΡΓΑΣ. ΔΗΜΟΣΙΟΥ:"), 24) + T(r, "phase_code"),
        L(QStringLiteral(u"ΗΜ. ΑΠΟΛΟΓΙΣΤΙΚΩΝ:"), 24) + T(r, "costing_days"),
        L(QStringLiteral(u"ΕΙΣΦΟΡΕΣ ΑΣΦΑΛΙΣΜ.:"), 24) + amount("insured_contr"),
        L(QStringLiteral(u"ΕΙΣΦΟΡΕΣ ΕΡΓΟΔΟΤΗ:"), 24) + amount("employer_contr"),
        L(QStringLiteral(u"ΣΥΝΟΛΙΚΕΣ ΕΙΣΦΟΡΕΣ:"), 24) + amount("total_contr"),
    };
}

/// The employer's names joined by one blank each, broken as the layouts break them: after the
/// last blank within the first 60 characters (never before the 45th), the rest after the
/// indent on the next line.
inline QStringList Wrapped(const QString& text, int indent)
{
    // Exactly 60 characters still fit on one line. The result has one or two elements, so callers
    // can take first() and then append mid(1), which is empty when nothing was broken.
    if (text.size() <= 60)
        return { text };
    // The search runs backwards from index 59, and adding 1 keeps the blank at the end of the
    // first line. A blank at index 54 gives a cut of 55.
    qsizetype cut = text.lastIndexOf(QLatin1Char(' '), 59) + 1;
    // Also covers a text without any blank in reach: lastIndexOf gives -1, the cut becomes 0 and
    // is raised to 45, in the middle of a word if need be.
    if (cut < 45)
        cut = 45;
    return { text.left(cut), B(indent) + text.mid(cut) };
}

// The name column differs between the kinds, so it is passed in. An empty piece keeps its joining
// blank: without a first name, two blanks stand between the name and the father's name.
inline QString Employer(const QVariantMap& h, const char* name)
{
    return T(h, name) + QLatin1Char(' ') + T(h, "emp_first_name") + QLatin1Char(' ')
        + T(h, "emp_father_name");
}

/// Lines 1 to 21 of page 1 of the ordinary full printout (more when the employer breaks).
inline QStringList OrdinaryPage1(const QVariantMap& h, int pages)
{
    // Day totals are right-aligned in 8 characters without decimals; null counts as 0.
    auto days = [&](const char* c) {
        const QVariant v = h.value(QString::fromLatin1(c));
        return R(v.isNull() ? QStringLiteral("0") : v.toString().trimmed(), 8);
    };
    // Null becomes "0" before formatting, so it prints as 0,00; a blank text that is not null
    // would stay blank.
    auto amount = [&](const char* c) {
        const QVariant v = h.value(QString::fromLatin1(c));
        return R(Greek(v.isNull() ? QStringLiteral("0") : v.toString()), 16);
    };
    QStringList lines;
    Empties(lines, 4);
    lines << B(20) + QStringLiteral(u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ") + B(5) + QStringLiteral(u"Σελίδα: ") + PageOf(1, pages);
    lines << QString();
    // The description is taken as stored, untrimmed. When it is null the line still ends with the
    // blank after the type code.
    lines << L(QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:"), 27) + T(h, "declaration_type") + QLatin1Char(' ')
            + h.value(QStringLiteral("declaration_descr")).toString();
    lines << QString();
    lines << L(QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΥΠΟΒΟΛΗΣ:"), 27) + T(h, "orgbra_branch_code")
            + QLatin1Char(' ') + T(h, "orgbra_branch_descr");
    const QStringList employer = Wrapped(Employer(h, "employer_name"), 27);
    lines << L(QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:"), 27) + employer.first();
    // Adds nothing when the employer fits on one line. When it breaks, all later lines of the page
    // move down by one.
    lines << employer.mid(1);
    lines << QString();
    lines << L(QStringLiteral(u"Α.Μ.Ε.:"), 9) + T(h, "emp_employer_id") + B(27)
            + QStringLiteral(u"ΔΙΕΥΘΥΝΣΗ");
    lines << L(QStringLiteral(u"Α.Φ.Μ.:"), 9) + T(h, "taxation_number") + B(3) + T(h, "address_street")
            + QLatin1Char(' ') + T(h, "num");
    lines << B(21) + T(h, "zip_code") + QLatin1Char(' ') + T(h, "city");
    lines << B(21) + QStringLiteral(u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ: ") + T(h, "from_month") + QLatin1Char('/')
            + T(h, "from_year") + QStringLiteral(u" ΕΩΣ ΜΗΝΑ/ΕΤΟΣ: ") + T(h, "to_month") + QLatin1Char('/')
            + T(h, "to_year");
    lines << QString();
    // The second month decides the form. T trims, so a month of blanks selects the one-month form,
    // and a third month that is filled in is then ignored.
    if (!T(h, "saldate2").isEmpty()) {
        // With seven-character months the columns end at 28 + 7 = 35, 52, 69 and 86. The rows
        // below reach the same ends by other widths, such as 27 + 8 for days and 19 + 16 for
        // amounts, so a change to one gap must be matched in the other rows.
        lines << L(QStringLiteral(u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ:"), 28) + T(h, "saldate1") + B(10) + T(h, "saldate2")
                + B(10) + T(h, "saldate3") + B(11) + QStringLiteral(u"ΣΥΝΟΛΑ");
        lines << L(QStringLiteral(u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ:"), 27) + days("total_days1") + B(9)
                + days("total_days2") + B(9) + days("total_days3") + B(9) + days("total_days");
        lines << L(QStringLiteral(u"ΑΠΟΔΟΧΩΝ:"), 19) + amount("total_salaries1") + B(1)
                + amount("total_salaries2") + B(1) + amount("total_salaries3") + B(1)
                + amount("total_salaries");
        lines << L(QStringLiteral(u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ:"), 19) + amount("total_contributions1") + B(1)
                + amount("total_contributions2") + B(1) + amount("total_contributions3") + B(1)
                + amount("total_contributions");
    } else {
        // Here the two columns end at 35 and 84: 35 + 43 + 6 for the heading, 35 + 41 + 8 for days
        // and 35 + 33 + 16 for amounts.
        lines << L(QStringLiteral(u"ΣΥΝΟΛΑ ΑΝΑ ΜΗΝΑ:"), 28) + T(h, "saldate1") + B(43)
                + QStringLiteral(u"ΣΥΝΟΛΑ");
        lines << L(QStringLiteral(u"ΗΜΕΡΩΝ ΑΣΦΑΛΙΣΗΣ:"), 27) + days("total_days1") + B(41)
                + days("total_days");
        lines << L(QStringLiteral(u"ΑΠΟΔΟΧΩΝ:"), 19) + amount("total_salaries1") + B(33)
                + amount("total_salaries");
        lines << L(QStringLiteral(u"ΚΑΤΑΒΛ. ΕΙΣΦΟΡΩΝ:"), 19) + amount("total_contributions1") + B(33)
                + amount("total_contributions");
    }
    lines << QString();
    return lines;
}

/// Four empty lines, the page line and an empty line.
inline QStringList PageHeadLines(int blanks, int p, int pages)
{
    // The page line is at index 4 on these pages, as on both first pages; the page count test
    // reads it there.
    QStringList lines;
    Empties(lines, 4);
    lines << B(blanks) + QStringLiteral(u"Σελίδα: ") + PageOf(p, pages);
    lines << QString();
    return lines;
}

// The gap between the two registry numbers is 6 blanks on continuation pages and 4 on the closing
// page.
inline QStringList OrdinaryRegistry(const QVariantMap& h, int gap)
{
    return {
        L(QStringLiteral(u"Α.Μ.Ε.:"), 15) + T(h, "emp_employer_id") + B(gap)
            + L(QStringLiteral(u"Α.Φ.Μ.:"), 15) + T(h, "taxation_number"),
        L(QStringLiteral(u"ΑΠΟ ΜΗΝΑ/ΕΤΟΣ:"), 15) + T(h, "from_month") + QLatin1Char('/') + T(h, "from_year")
            + B(7) + QStringLiteral(u"ΕΩΣ ΜΗΝΑ/ΕΤΟΣ: ") + T(h, "to_month") + QLatin1Char('/')
            + T(h, "to_year"),
    };
}

// Gives the nine lines above the employee blocks; the caller adds the blocks and the empty lines
// after them.
inline QStringList OrdinaryContinuation(const QVariantMap& h, int p, int pages)
{
    QStringList lines = PageHeadLines(55, p, pages);
    lines << OrdinaryRegistry(h, 6);
    lines << QString();
    return lines;
}

/// The stop statement, dates and signatures of a closing page, from its title on.
inline QStringList ClosingTail(const QString& title, const QString& stopDate)
{
    // Always 20 lines. The title is the first half of a sentence in brackets that the second line
    // closes, and the stop statement is the fourth line.
    QStringList lines;
    lines << title << QStringLiteral(u"Έκτακτη)") << QString();
    // The date goes in as passed, so callers trim it first; an empty date leaves a blank before
    // the comma.
    lines << QStringLiteral(u"Δηλώνω υπεύθυνα και με γνώση των συνεπειών του Ν.1599/86 ότι από ") + stopDate
            + QLatin1Char(',');
    lines << QStringLiteral(u"δεν απασχολείται προσωπικό στην επιχείρηση μας και ότι σε περίπτωση εκ νέου");
    lines << QStringLiteral(u"απασχόλησης αυτή θα γνωστοποιηθεί στο ΒΕΜ με υποβολή Ξελικής");
    lines << QStringLiteral(u"Δήλωσης.");
    Empties(lines, 2);
    lines << QStringLiteral(u"ΗΜΕΡΟΜΗΝΙΑ") + B(40) + QStringLiteral(u"ΗΜΕΡΟΜΗΝΙΑ");
    lines << QStringLiteral(u"ΥΠΟΒΟΛΗΣ ΞΕΛ:") + B(3) + QLatin1Char('/') + B(3) + QLatin1Char('/') + B(29)
            + QStringLiteral(u"ΠΑΡΑΛΑΒΗΣ ΞΕΛ:") + B(3) + QLatin1Char('/') + B(3) + QLatin1Char('/');
    lines << QString();
    lines << B(6) + QStringLiteral(u"Ο ΔΗΛΩΝ") + B(43) + QStringLiteral(u"Ο ΠΑΡΑΛΑΒΩΝ");
    Empties(lines, 6);
    lines << QStringLiteral(u"(Σφραγίδα-Υπογραφή)") + B(31) + QStringLiteral(u"(Σφραγίδα-Υπογραφή)");
    return lines;
}

inline QStringList OrdinaryClosing(const QVariantMap& h, int pages)
{
    // The closing page is the last one, so its number equals the page count.
    QStringList lines = PageHeadLines(63, pages, pages);
    lines << OrdinaryRegistry(h, 4);
    Empties(lines, 6);
    lines << ClosingTail(
        QStringLiteral(u"ΠΑΥΣΗ ΑΠΑΣΧΟΛΗΣΗΣ ΠΡΟΣΩΠΙΚΟΥ(Συμπληρώνεται μόνο όταν ο τύπος δήλωσης είναι 02:"),
        T(h, "stop_date"));
    return lines;
}

// Expects a trimmed code. Empty and unknown codes such as "04" fall through to the ordinary word.
// The ordinary printout takes its word from the head record instead.
inline QString ConstructionWord(const QString& code)
{
    if (code == QStringLiteral("02"))
        return QStringLiteral(u"ΕΚΤΑΚΤΗ");
    if (code == QStringLiteral("03"))
        return QStringLiteral(u"ΕΠΑΝΥΠΟΒΟΛΗ");
    return QStringLiteral(u"ΚΑΝΟΝΙΚΗ");
}

/// Lines 1 to 24 of page 1 of the construction full printout (more when texts break).
inline QStringList ConstructionPage1(const QVariantMap& h, int pages)
{
    // Gives "0" for null only and does not trim. Greek trims the amounts itself, while the day
    // total is trimmed where it is used.
    auto nz = [&](const char* c) {
        const QVariant v = h.value(QString::fromLatin1(c));
        return v.isNull() ? QStringLiteral("0") : v.toString();
    };
    QStringList lines;
    Empties(lines, 4);
    lines << B(9) + QStringLiteral(u"ΞΕΛΙΚΗ ΔΗΛΩΣΗ ΟΙΚΟΔΟΜΟΤΕΧΝΙΚΟΥ ΕΡΓΟΥ") + B(5)
            + QStringLiteral(u"Σελίδα: ") + PageOf(1, pages);
    lines << QString();
    lines << L(QStringLiteral(u"ΤΥΠΟΣ ΔΗΛΩΣΗΣ:"), 27) + T(h, "declare_type") + QLatin1Char(' ')
            + ConstructionWord(T(h, "declare_type"));
    lines << QString();
    // The branch code is filled with zeros to three places: "7" gives 007 and null gives 000. A
    // longer code is left whole.
    lines << L(QStringLiteral(u"ΥΠΟΚΑΤΑΣΤΗΜΑ ΒΕΜ ΥΠΟΒΟΛΗΣ:"), 27)
            + T(h, "vem_code").rightJustified(3, QLatin1Char('0')) + QLatin1Char(' ') + T(h, "vem_name");
    const QStringList employer = Wrapped(Employer(h, "emp_name"), 27);
    lines << L(QStringLiteral(u"ΕΠΩΝΥΜΙΑ ΕΡΓΟΔΟΤΗ:"), 27) + employer.first();
    lines << employer.mid(1);
    lines << QString();
    lines << L(QStringLiteral(u"Δ/ΝΣΗ ΕΔΡΑΣ"), 17) + T(h, "emp_address") + QLatin1Char(' ') + T(h, "emp_num");
    lines << L(QStringLiteral(u"ΕΡΓΟΔΟΤΗ:"), 17) + T(h, "emp_zip_code") + QLatin1Char(' ') + T(h, "emp_city");
    const QStringList work = Wrapped(T(h, "con_descr"), 17);
    lines << L(QStringLiteral(u"ΕΙΔΟΣ ΕΡΓΟΥ:"), 17) + work.first();
    // The employer and the kind of work can break independently, so the page has 24, 25 or 26
    // lines.
    lines << work.mid(1);
    lines << QString();
    lines << L(QStringLiteral(u"Α.Μ.Ε:"), 9) + T(h, "ame") + B(22) + QStringLiteral(u"ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ");
    lines << L(QStringLiteral(u"Α.Μ.Ο.Ε:"), 9) + T(h, "amoe") + B(7) + T(h, "con_address") + QLatin1Char(' ')
            + T(h, "con_num");
    lines << L(QStringLiteral(u"Α.Φ.Μ.:"), 9) + T(h, "afm") + B(8) + T(h, "con_zip_code") + QLatin1Char(' ')
            + T(h, "con_city");
    lines << B(26) + QStringLiteral(u"ΜΗΝΑΣ/ΕΤΟΣ: ") + T(h, "from_month") + QLatin1Char('/')
            + T(h, "from_year");
    lines << QString();
    lines << B(33) + QStringLiteral(u"ΣΥΝΟΛΑ ΞΕΛ");
    // The amounts of both totals lines end at 19 + 16 = 35; the days follow on the first of them
    // and end at 35 + 8 + 26 + 8 = 77.
    lines << L(QStringLiteral(u"ΑΠΟΔΟΧΩΝ:"), 19) + R(Greek(nz("sum_salaries")), 16) + B(8)
            + L(QStringLiteral(u"ΗΜΕΡΩΝ ΑΠΑΣΧΟΛΗΣΗΣ:"), 26) + R(nz("sum_days").trimmed(), 8);
    lines << L(QStringLiteral(u"ΕΙΣΦΟΡΩΝ:"), 19) + R(Greek(nz("sum_contr")), 16);
    lines << QString();
    return lines;
}

// Unlike the ordinary registry it names a single month, and it has the same layout on continuation
// and closing pages.
inline QStringList ConstructionRegistry(const QVariantMap& h)
{
    return {
        L(QStringLiteral(u"Α.Μ.Ε.:"), 8) + T(h, "ame") + B(10) + L(QStringLiteral(u"Α.Μ.Ο.Ε.:"), 10)
            + T(h, "amoe") + B(10) + L(QStringLiteral(u"Α.Φ.Μ.:"), 8) + T(h, "afm"),
        B(58) + QStringLiteral(u"ΜΗΝΑΣ/ΕΤΟΣ: ") + T(h, "from_month") + QLatin1Char('/') + T(h, "from_year"),
    };
}

inline QStringList ConstructionContinuation(const QVariantMap& h, int p, int pages)
{
    QStringList lines = PageHeadLines(69, p, pages);
    lines << ConstructionRegistry(h);
    lines << QString();
    return lines;
}

inline QStringList ConstructionClosing(const QVariantMap& h, int pages)
{
    QStringList lines = PageHeadLines(63, pages, pages);
    lines << ConstructionRegistry(h);
    // One empty line fewer than on the ordinary closing page. In all the page has 6 + 2 + 5 + 20 =
    // 33 lines, which ClosingPageWithoutStopDate checks.
    Empties(lines, 5);
    lines << ClosingTail(
        QStringLiteral(u"ΠΑΥΣΗ ΟΙΚΟΔΟΜΙΚΩΝ ΕΡΓΑΣΙΩΝ (Συμπληρώνεται μόνο όταν ο τύπος δήλωσης είναι 02:"),
        T(h, "stop_date"));
    return lines;
}

} // namespace Expected
