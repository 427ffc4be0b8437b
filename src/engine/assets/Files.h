// Whole-file reading, writing and hashing, shared by the package and the packer. Failures throw, naming the file.
#pragma once

#include <string>
#include <string_view>

namespace market::Files {

std::string Read(const std::string& path);
std::string ReadPart(const std::string& path, std::size_t offset, std::size_t length);
// Makes the folder if need be. Whatever happens, a reader finds either the old file or all of the new one.
void Write(const std::string& path, std::string_view bytes);
// As Write, and the file also survives a loss of power.
void WriteDurably(const std::string& path, std::string_view bytes);

// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace market::Files
