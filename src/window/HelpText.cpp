/*
 * Builds the rules text from a list with one entry for each displayed line.
 */
#include "HelpText.h"

#include <QStringList>

QString RulesHelpText() {
    // Neighbouring literals inside one QStringLiteral form a single entry, so a sentence split in
    // the source stays one line on screen. A new rule needs its own entry and comma.
    const QStringList lines = {
        QStringLiteral("ZASADY GRY:"),
        QStringLiteral("W grze używana jest jedna talia kart."),
        QStringLiteral("Po rozdaniu odkryte karty są układane na 13 stosach. Dwa stosy "
                       "pozostają wolne."),
        QStringLiteral("Celem gry jest ułożenie kart czwórkami o tej samej wysokości na "
                       "dowolnych stosach."),
        QStringLiteral("Aby przenieść kartę, przeciągnij ją z jednego stosu na drugi. Karty "
                       "można przenosić zgodnie z następującymi regułami:"),
        QStringLiteral("- Karty przenosimy pojedyńczo,"),
        QStringLiteral("- Kartę można położyć na pustym stosie,"),
        QStringLiteral("- Kartę można położyć na inną kartę o tej samej wysokości,"),
        QStringLiteral("- Na stosie mogą leżeć maksymalnie 4 karty."),
        QStringLiteral("Pasjans należy do dość trudnych, wymaga pomyślenia, ale tym większa "
                       "satysfakcja, gdy wygrywamy!"),
        QStringLiteral(" P O W O D Z E N  I A !!!"),
        QString(),
    };
    // The separator goes only between entries, so the empty last entry is what ends the text with
    // a newline.
    return lines.join('\n');
}
