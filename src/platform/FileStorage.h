#pragma once
#include "platform/Storage.h"

// Storage on the local file system, used by the window and headless runs.
class FileStorage : public Storage {
 public:
  // Creates the directory when it is missing.
  explicit FileStorage(std::filesystem::path dataDir);

  // --data-dir when given, else $XDG_DATA_HOME/velgrad, else ~/.local/share/velgrad.
  static std::filesystem::path ResolveDataDir(const std::string& flag);

  const std::filesystem::path& DataDir() const override { return dir_; }
  FileIO::ReadResult ReadFile(const std::filesystem::path& file) const override;
  FileIO::WriteResult WriteText(const std::filesystem::path& file, const std::string& text) override;
  bool Exists(const std::filesystem::path& file) const override;

 private:
  std::filesystem::path dir_;
};
