#pragma once

#include <QString>

// The texts of the status label.
inline const QString StartText = QStringLiteral("FLORANTY");
inline const QString DealText = QStringLiteral("Rozdanie");
inline const QString WinText = QStringLiteral("WYGRAŁEŚ!!!");

// "ruch 3: Dama  4 -> 15": the move number, the moved card's rank name and the two piles.
QString MoveText(int moveNumber, int rank, int from, int to);
