#include "common/Module1_Entry.h"

#include "common/Module1_NumberTexts.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <numbers>

namespace Module1 {

namespace {

const QString Caracteres_Expression = QStringLiteral("+-*/.,0123456789()");
const QString Motif_Nombre = QStringLiteral("-#.########");

bool Est_Signe(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool Est_Operateur(QChar c)
{
    return Est_Signe(c) || c == QLatin1Char('*') || c == QLatin1Char('/');
}

// The feet-and-inch marks of the entries in fractional units.
constexpr QChar Marque_Pied = QLatin1Char('\'');
constexpr QChar Marque_Pouce = QLatin1Char('"');

// Rewrites each feet-and-inches token of the entry as its value (feet, or inches with unit -5),
// leaving the rest of the expression as typed: "2'+5'3\"" becomes "2+5.25".
QString Remplace_Pieds_Pouces(const QString& entry, int64_t unit)
{
    QString reste = entry;
    QString expression;
    for (;;) {
        const qsizetype pouce = reste.indexOf(Marque_Pouce);
        const qsizetype pied = reste.indexOf(Marque_Pied);
        if (pouce < 0 && pied < 0)
            return expression + reste;
        // The next piece ends at the inch mark, or at the first foot mark when the piece would
        // hold two of them (two lengths in feet), or at the foot mark when there is no inch mark.
        QString piece = pouce >= 0 ? reste.left(pouce + 1) : reste.left(pied + 1);
        if (pouce >= 0 && piece.count(Marque_Pied) >= 2)
            piece = reste.left(pied + 1);
        // The token starts at the run of digits just before the first foot mark; a piece with
        // no foot mark (an inch mark comes first, as in 3"+2') is scanned from its start, where
        // one leading character that is not a digit stays outside the token.
        qsizetype k = pied >= 1 && pied < piece.size() ? pied - 1 : 0;
        while (k >= 0 && IsAsciiDigit(piece.at(k)))
            --k;
        QString token = piece;
        if (k >= 0) {
            expression += piece.left(k + 1);
            token = piece.mid(k + 1);
        }
        double value = FractionalToDecimalFeet(token);
        if (unit == -5)
            value *= 12.0;
        expression += vk::Format(value, Motif_Nombre);
        reste = reste.mid(piece.size());
    }
}

// Evalue_Str's value, not finite where the entry has none, without the beep.
double Valeur_Entree(
    double current, const QString& entry, double scaleFactor, double unitFactor, double origin, int64_t unit)
{
    if (entry.isEmpty())
        return 0.0;
    const QString e = unit == -4 || unit == -5 ? Remplace_Pieds_Pouces(entry, unit) : entry;
    QString expression;
    if (!e.isEmpty() && Est_Operateur(e.at(0)))
        expression = vk::Format(current / scaleFactor * unitFactor, Motif_Nombre) + e;
    else
        expression = e + QLatin1Char('+') + vk::Format(origin / scaleFactor * unitFactor, Motif_Nombre);
    return Calcul(expression) * scaleFactor / unitFactor;
}

} // namespace

QString Calc(const QString& expression)
{
    try {
        // A run of signs folds from the right into one: "5---3" reads "5-3".
        QString s = expression;
        for (qsizetype i = s.size() - 1; i >= 1; --i) {
            if (Est_Signe(s.at(i - 1)) && Est_Signe(s.at(i)))
                s.replace(i - 1, 2, s.at(i - 1) == s.at(i) ? QStringLiteral("+") : QStringLiteral("-"));
        }
        s.prepend(!s.isEmpty() && Est_Signe(s.at(0)) ? QStringLiteral("0") : QStringLiteral("0+"));

        // From right to left: a running sum and a pending product of * and / operands.
        double sum = 0.0;
        double product = 1.0;
        bool noValue = false;
        qsizetype i = s.size() - 1;
        while (i >= 1) {
            qsizetype j = i;
            while (j >= 0 && !Est_Operateur(s.at(j)))
                --j;
            QChar op = j >= 0 ? s.at(j) : QLatin1Char('+');
            const QString operand = s.mid(j + 1, i - j);
            double n;
            if (!operand.isEmpty()) {
                // An operand that is not one number ("1,000" where the comma groups digits), or a
                // group that had no value, gives the expression none.
                n = vk::TypedNumber(operand).value_or(NAN);
                noValue = noValue || std::isnan(n);
            } else {
                // Two operators in a row, or one at the end: the operand is what was summed.
                n = sum;
                sum = 0.0;
                product = 1.0;
            }
            const bool apresProduit
                = j >= 1 && (s.at(j - 1) == QLatin1Char('*') || s.at(j - 1) == QLatin1Char('/'));
            if (Est_Signe(op) && apresProduit) {
                // A sign after * or / belongs to the number.
                if (op == QLatin1Char('-'))
                    n = -n;
                --j;
                op = s.at(j);
            }
            if (op == QLatin1Char('*')) {
                product *= n;
            } else if (op == QLatin1Char('/')) {
                product /= n;
            } else {
                sum += op == QLatin1Char('+') ? product * n : -product * n;
                product = 1.0;
            }
            i = j - 1;
        }
        return vk::Format(noValue ? NAN : sum, Motif_Nombre);
    }
    VK_CATCH("Module1:Calc", QString())
}

double Calcul(const QString& expression)
{
    try {
        QString s;
        for (QChar c : expression) {
            if (Caracteres_Expression.contains(c))
                s += c;
        }
        for (;;) {
            const qsizetype close = s.indexOf(QLatin1Char(')'));
            if (close < 0)
                return vk::CDbl(Calc(s));
            // The nearest "(" before it, looked for down to the second character; without one the
            // group opens at the first character, whatever it is.
            qsizetype open = 0;
            for (qsizetype k = close - 1; k >= 1; --k) {
                if (s.at(k) == QLatin1Char('(')) {
                    open = k;
                    break;
                }
            }
            s.replace(open, close - open + 1, Calc(s.mid(open + 1, close - open - 1)));
        }
    }
    VK_CATCH("Module1:Calcul", 0.0)
}

QString Ajoute_Moins(const QString& entry)
{
    if (entry.isEmpty())
        return entry;
    const QChar first = entry.at(0);
    if (first == QLatin1Char('*') || first == QLatin1Char('/'))
        return entry;
    if (first == QLatin1Char('=') || first == QLatin1Char(' '))
        return first + QStringLiteral("-(") + entry.mid(1) + QLatin1Char(')');
    if (Est_Signe(first))
        return QStringLiteral("-(") + entry + QLatin1Char(')');
    return QStringLiteral("=-(") + entry + QLatin1Char(')');
}

double Evalue_Str(
    double current, const QString& entry, double scaleFactor, double unitFactor, double origin, int64_t unit)
{
    try {
        const double result = Valeur_Entree(current, entry, scaleFactor, unitFactor, origin, unit);
        // A division by zero gives no value to store: the entry leaves the value as it was.
        if (!std::isfinite(result)) {
            vk::ui().beep();
            return current;
        }
        return result;
    }
    VK_CATCH("Module1:Evalue_Str", 0.0)
}

bool HoldsOneNumber(const QString& entry, bool feetAndInches)
{
    QString text = entry.trimmed();
    if (text.startsWith(u'='))
        text = text.mid(1).trimmed();
    const QString allowed
        = feetAndInches ? QStringLiteral("0123456789.,+-*/() '\"") : QStringLiteral("0123456789.,+-*/() ");
    bool digit = false;
    // The last character other than a space, and whether a space came after it.
    QChar last;
    bool spaced = false;
    for (const QChar c : text) {
        if (!allowed.contains(c))
            return false;
        if (c == u' ') {
            spaced = true;
            continue;
        }
        const bool operand = c.isDigit() || c == u'.' || c == u',' || c == u'(';
        // Two operands with only a space between them are two numbers.
        if (!feetAndInches && spaced && operand && (last.isDigit() || last == u'.' || last == u')'))
            return false;
        digit = digit || c.isDigit();
        last = c;
        spaced = false;
    }
    return digit;
}

bool GivesOneValue(const QString& entry, int64_t unit)
{
    // An entry relative to a present value ("/0", "*2,5") is tried on 1: a value that is no
    // number would be dropped with its product where two operators meet, and 0 would hide a
    // division by zero.
    if (HoldsOneNumber(entry, unit == -4 || unit == -5)
        && std::isfinite(Valeur_Entree(1, entry, 1, 1, 0, unit)))
        return true;
    vk::ui().beep();
    return false;
}

QString FieldName(const QString& caption)
{
    QString name = caption.trimmed();
    while (name.endsWith(u'=') || name.endsWith(u':'))
        name = name.chopped(1).trimmed();
    return name;
}

double FractionalToDecimalFeet(const QString& text)
{
    try {
        QString t = text.trimmed();
        double sign = 1.0;
        if (!t.isEmpty() && Est_Signe(t.at(0))) {
            sign = t.at(0) == QLatin1Char('-') ? -1.0 : 1.0;
            t.remove(0, 1);
        }
        if (t.count(Marque_Pied) >= 2 || t.count(Marque_Pouce) >= 2 || t.count(QLatin1Char('/')) >= 2) {
            vk::ui().beep();
            return 0.0;
        }
        const qsizetype pied = t.indexOf(Marque_Pied);
        const double feet = pied >= 0 ? vk::Val(t.left(pied)) : 0.0;
        if (pied >= 0 && pied == t.size() - 1)
            return sign * feet;

        QString inchPart = pied >= 0 ? t.mid(pied + 1) : t;
        if (pied >= 0 && inchPart.startsWith(QLatin1Char(' ')))
            inchPart.remove(0, 1);
        const qsizetype pouce = inchPart.indexOf(Marque_Pouce);
        if (pouce >= 0)
            inchPart.truncate(pouce);

        // a / b, b read after the bar.
        const auto fraction = [](const QString& f) {
            const qsizetype bar = f.indexOf(QLatin1Char('/'));
            return bar < 0 ? 0.0 : vk::Val(f.left(bar)) / vk::Val(f.mid(bar + 1));
        };
        double inches;
        const qsizetype blank = inchPart.indexOf(QLatin1Char(' '));
        if (blank >= 0) {
            const QString rest = inchPart.mid(blank + 1);
            if (rest.startsWith(QLatin1Char('/'))) {
                vk::ui().beep();
                return 0.0;
            }
            // Whole inches and a fraction; a rest without a bar adds nothing.
            inches = vk::Val(inchPart.left(blank)) + fraction(rest);
        } else if (inchPart.contains(QLatin1Char('/'))) {
            inches = fraction(inchPart);
        } else {
            inches = vk::Val(inchPart);
        }
        return sign * (feet + inches / 12.0);
    }
    VK_CATCH("Module1:FractionalToDecimalFeet", 0.0)
}

double Lit_Valeur(double current, const QString& entry, const Contexte_Dessin& contexte)
{
    const int64_t unit = Unite_Angle_Dessin_Courant(contexte);
    double value = current;
    if (unit == 1)
        value = value / 180.0 * std::numbers::pi;
    else if (unit == 3)
        value = value / 180.0 * 200.0;
    const double result = Evalue_Str(value, entry, 1.0, 1.0, 0.0, 1);
    if (unit == 1)
        return 180.0 * result / std::numbers::pi;
    if (unit == 3)
        return 180.0 * result / 200.0;
    return result;
}

int64_t Unite_Angle_Dessin_Courant(const Contexte_Dessin& contexte)
{
    return contexte.Exige_Reglages().uniteAngle;
}

int64_t Frac_Denominator_Dessin_Courant(const Contexte_Dessin& contexte)
{
    return contexte.Exige_Reglages().fracDenominator;
}

} // namespace Module1
