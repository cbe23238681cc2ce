/*
 * Turns a failure's number and original text into the Greek description that a failure box shows.
 * The source picks the lookup, since the same number means different things to the engine, the
 * system and the printer. A lookup that knows no translation answers an empty string, and the
 * original text then stands alone.
 */
#include "platform/Failure.h"

#include <cerrno>

namespace {

// Masking folds an extended code into its primary one: 2067 gives 19, which has no case here.
// ADO-style numbers pass through the same mask, so 3705 becomes 121 and also keeps its original
// text.
QString engineText(int number, const QString& original)
{
    // Extended result codes carry the primary code in their low byte.
    switch (number & 0xff) {
    case 1:
        if (original.startsWith(QLatin1String("no such table")))
            return QStringLiteral(u"Λείπει πίνακας από τη βάση δεδομένων");
        if (original.startsWith(QLatin1String("no such column")))
            return QStringLiteral(u"Λείπει πεδίο από τη βάση δεδομένων");
        // Code 1 is SQLite's general error, so only its message can tell the cases apart; other
        // messages stay untranslated.
        return {};
    case 5:
        return QStringLiteral(u"Η βάση δεδομένων χρησιμοποιείται από άλλο πρόγραμμα");
    case 6:
        return QStringLiteral(u"Η βάση δεδομένων είναι κλειδωμένη");
    case 8:
        return QStringLiteral(u"Η βάση δεδομένων δεν επιτρέπει εγγραφή");
    case 10:
        return QStringLiteral(u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο");
    case 11:
        return QStringLiteral(u"Το αρχείο της βάσης δεδομένων είναι κατεστραμμένο");
    case 13:
        return QStringLiteral(u"Ο δίσκος είναι γεμάτος");
    case 14:
        return QStringLiteral(u"Το αρχείο της βάσης δεδομένων δεν μπορεί να ανοίξει");
    case 26:
        return QStringLiteral(u"Το αρχείο δεν είναι η βάση δεδομένων του προγράμματος ή ο κωδικός της δεν "
                              u"είναι σωστός");
    default:
        return {};
    }
}

QString systemText(int number)
{
    switch (number) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral(u"Ο δίσκος είναι γεμάτος");
    case EROFS:
        return QStringLiteral(u"Ο δίσκος δεν επιτρέπει εγγραφή");
    case EACCES:
    case EPERM:
        return QStringLiteral(u"Δεν επιτρέπεται η πρόσβαση στο αρχείο ή στον κατάλογο");
    case ENOENT:
        return QStringLiteral(u"Το αρχείο ή ο κατάλογος δεν υπάρχει");
    case EISDIR:
        return QStringLiteral(u"Στη θέση του αρχείου υπάρχει κατάλογος");
    case EIO:
        return QStringLiteral(u"Σφάλμα ανάγνωσης ή εγγραφής στο δίσκο");
    default:
        return {};
    }
}

QString printerText(int number, const QString& original)
{
    // A non-zero number is the status with which the print service refused the document.
    if (number != 0)
        return QStringLiteral(u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση");
    // With number 0 the text is the only key, compared whole, so whoever raises the failure must
    // take it from NoPrinterText or PrinterRefusedText unchanged.
    if (original == NoPrinterText())
        return QStringLiteral(u"Δεν υπάρχει διαθέσιμος εκτυπωτής");
    if (original == PrinterRefusedText())
        return QStringLiteral(u"Ο εκτυπωτής δεν δέχτηκε την εκτύπωση");
    return {};
}

} // namespace

QString NoPrinterText()
{
    return QStringLiteral("no printer available");
}

QString PrinterRefusedText()
{
    return QStringLiteral("the printer refused or lost the job");
}

QString ShownDescription(FailureSource source, int number, const QString& original)
{
    QString greek;
    switch (source) {
    case FailureSource::Engine:
        greek = engineText(number, original);
        break;
    case FailureSource::System:
        greek = systemText(number);
        break;
    case FailureSource::Printer:
        greek = printerText(number, original);
        break;
    case FailureSource::Program:
        break;
    }
    // Program failures arrive here with no translation and pass unchanged, whereas engine code 13
    // gives the Greek text followed by the engine's message in parentheses.
    if (greek.isEmpty())
        return original;
    return greek + QStringLiteral(" (") + original + QLatin1Char(')');
}

QString FailureLines(const QString& heading, const Failure& f)
{
    const QString crLf = QStringLiteral("\r\n");
    // The number is shown as it was raised, without the mask used for the lookup.
    return heading + crLf + QStringLiteral(u"Κωδικός λάθους: ") + QString::number(f.number) + crLf
        + QStringLiteral(u"Περιγραφή λάθους: ") + ShownDescription(f);
}
