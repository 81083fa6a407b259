/*
 * Turns the command line into either bundle packing or a cooking run, and the outcome into an exit
 * status: 2 for a wrong argument count, 1 for faults or an escaped exception, 0 otherwise. Both
 * forms take three arguments, so one count check serves both.
 */
#include <iostream>

#include "tools/cooker/bundles.h"
#include "tools/cooker/recipes.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: cooker SOURCE_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n"
                 "Files in the last two that do not come from the first are deleted.\n"
                 "   or: cooker --bundles COOKED_FOLDER PLATFORM_FOLDER\n";
    return 2;
  }
  try {
    if (std::string_view(argv[1]) == "--bundles") {
      Cooker::PackBundles(argv[2], argv[3]);
      return 0;
    }
    const std::vector<std::string> faults = Cooker::Cook(argv[1], argv[2], argv[3]);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "cooker: " << error.what() << '\n';
    return 1;
  }
}
