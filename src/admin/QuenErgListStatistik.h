#pragma once
// The statistics of the open list, apart from its window: per target and class the
// number of participants with results (and, on a ring target of the defaults, with
// an annual-ranking value), as the cell texts the list window shows.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct TErgListStatistik {
    // Column captions of the 15 target slots; an empty caption is a free slot,
    // whose column is hidden.
    std::array<QString, 15> scheiben;
    // Row captions: the classes in use, then (with a class system) a separator
    // row and a total row, both without caption.
    QStringList zeilen;
    // zellen[row][target]: the cell texts.
    std::vector<std::array<QString, 15>> zellen;
};

// Columns and rows from `ErgKopf` and the class names of the settings; every cell empty.
TErgListStatistik ErgListStatistikGeruest();

// The complete statistics of `ErgebnisListe`: the frame above with its cells filled.
TErgListStatistik ErgListStatistik();
