// floranty-solve: reads tables, one a line, and prints a shortest win of each or "lost".

#include <solver/AnswerLine.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Being a raw string, the text may hold line breaks and quotes as they are, but a closing
// parenthesis directly followed by a plain double quote would end it early.
constexpr std::string_view Help = R"(Użycie: floranty-solve [--help] < stoły

Czyta stoły gry Floranty ze standardowego wejścia, po jednym w wierszu, i dla każdego
wypisuje jeden wiersz (słowa win, lost i error są stałą częścią tego formatu, dla programów,
które go czytają):
  win N: a-b a-b ...   najkrótsza wygrana, N ruchów, każdy ze stosu a na stos b; a-a
                       odkłada wierzchnią kartę rozdanej czwórki na jej własny stos, co
                       kończy komplet i liczy się jako ruch
  lost                 żaden ciąg ruchów nie wygrywa z tego stołu
  error: <powód>       wiersz nie jest stołem (narzędzie przechodzi do następnego)

Stół to 15 pól rozdzielonych pojedynczymi spacjami, od stosu 1 do stosu 15. Każde pole to
wysokości kart stosu od spodu do wierzchu, zapisane A 2 3 4 5 6 7 8 9 T J Q K i złączone,
„-” dla pustego stosu, z „*” po skompletowanym (zamkniętym) komplecie. Na przykład stół
tuż po rozdaniu:
  T2K9 5JA7 T9QT 6864 K482 5323 KJA7 9A65 84Q9 7438 QJ5K 6AQ3 7T2J - -

Odrzucane wiersze: nie dokładnie 15 pól, znak, który nie jest wysokością, stos z więcej niż
czterema kartami, „*” po czymś innym niż cztery karty jednej wysokości albo wysokość, której
na stole nie ma dokładnie czterech kart. Każdy inny stół jest rozwiązywany według zasad
gry, także taki, do którego żadna gra nie doprowadzi (np. różne wysokości na stosie 14):
odpowiedź jest dokładna.

Kod wyjścia: 0, także gdy wiersze odrzucono; 1, gdy nie można czytać standardowego wejścia
albo pisać na standardowe wyjście (np. pełny dysk); 2 dla nieznanego argumentu.
)";

} // namespace

// Answers standard input line by line until it ends or the output fails. Both branches of the
// argument loop return, so the first argument alone decides: --help prints the text and gives 0,
// anything else gives 2, and tables are read only when there are no arguments.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::cout << Help;
            return 0;
        }
        std::cerr << "floranty-solve: nieznany argument „" << argv[i] << "”\n" << Help;
        return 2;
    }
    // Nothing can set this constant flag, so it stays false for every table.
    const std::atomic<bool> never{false};
    std::string line;
    while (std::getline(std::cin, line)) {
        // Flushing after each line lets a program that feeds in one table at a time get its answer
        // before sending the next, and makes a failed write show in the check below.
        std::cout << solver::AnswerLine(line, never) << std::endl;
        if (!std::cout)
            break;
    }
    // A full device or a closed pipe: the answers were not delivered, which is no success.
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::cerr << "floranty-solve: nie można pisać na standardowe wyjście\n";
        return 1;
    }
    // std::cin reads through C's stdin (synchronised), which keeps the read error.
    if (std::cin.bad() || std::ferror(stdin)) {
        // Reaching the end of the input sets only the eof and fail bits, so an ordinary end does
        // not come here.
        std::cerr << "floranty-solve: nie można czytać standardowego wejścia\n";
        return 1;
    }
    return 0;
}
