// velgrad-dialog FILE COMMAND ...: edits a dialog file; see --help.
#include <iostream>
#include <string>
#include <vector>

#include "dialog/DialogTool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunDialogTool(args, std::cout, std::cerr);
}
