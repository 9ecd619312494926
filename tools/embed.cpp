// Build-time tool: turns the files under data/ into one C++ source holding
// their bytes, so the program needs no files beside it.
// Usage: embed <output.cpp> <base-dir> <relative-file>...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: embed <output.cpp> <base-dir> <file>...\n";
        return 2;
    }
    const std::string out_path = argv[1];
    const std::string base = argv[2];
    std::ostringstream out;
    out << "// Generated at build time from the files under data/. Do not edit.\n"
        << "#include \"core/resources.hpp\"\n\nnamespace kova {\nnamespace {\n";
    std::vector<std::string> names;
    for (int i = 3; i < argc; ++i) {
        const std::string rel = argv[i];
        std::ifstream in(base + "/" + rel, std::ios::binary);
        if (!in) {
            std::cerr << "embed: cannot read " << rel << "\n";
            return 1;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        out << "alignas(16) const unsigned char R" << names.size() << "[] = {";
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            if (k % 24 == 0) out << "\n";
            out << static_cast<unsigned>(static_cast<unsigned char>(bytes[k])) << ",";
        }
        out << "0};\nconstexpr std::size_t N" << names.size() << " = " << bytes.size() << ";\n";
        names.push_back(rel);
    }
    out << "}  // namespace\n\nconst std::vector<Resource>& all_resources() {\n"
        << "    static const std::vector<Resource> R{\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        out << "        {\"" << names[i] << "\", {R" << i << ", N" << i << "}},\n";
    }
    out << "    };\n    return R;\n}\n\n}  // namespace kova\n";
    const std::string text = out.str();
    // Leave an unchanged output untouched so nothing rebuilds needlessly.
    std::ifstream old(out_path, std::ios::binary);
    if (old) {
        std::string prev((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (prev == text) return 0;
    }
    std::ofstream o(out_path, std::ios::binary | std::ios::trunc);
    o << text;
    return o ? 0 : 1;
}
