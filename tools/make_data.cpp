// Writes the default data folder of the game and the editor from the text
// inputs: make_data <inputs folder> <data folder>.

#include <exception>
#include <iostream>

#include "tools/data_folder_writer.h"
#include "tools/data_inputs.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_data <inputs folder> <data folder>\n";
    return 2;
  }
  try {
    const DataInputs inputs = DataInputs::Read(argv[1]);
    DataFolderWriter(inputs, argv[2]).WriteAll();
    std::cout << "make_data: " << inputs.countries.size() << " countries, " << inputs.clubs.size()
              << " teams, " << inputs.referees.size() << " referees\n";
  } catch (const std::exception& fault) {
    std::cerr << "make_data: " << fault.what() << "\n";
    return 1;
  }
  return 0;
}
