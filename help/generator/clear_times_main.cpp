// brisko_chm_clear_times: clears the compile times chmcmd writes into a help
// file, so that the same topics always compile to the same bytes.
//
//   brisko_chm_clear_times <help file>

#include <iostream>

#include "help/generator/chm_build_times.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brisko_chm_clear_times <help file>\n";
        return 2;
    }
    if (const auto problem = brisko::help::ClearCompileTimes(argv[1])) {
        std::cerr << "brisko_chm_clear_times: " << *problem << "\n";
        return 1;
    }
    return 0;
}
