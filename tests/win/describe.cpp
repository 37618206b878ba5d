// What Windows reads about a program file, as Explorer's Details and the
// program loader read it: describe.exe FILE prints the fixed version, the
// strings of the version resource ("ProductName=Zembrolt", ...) and the
// manifest the process starts with. Exit code 1 when the file has no version
// resource or no manifest.

#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// Looked up and printed in this order; a key the file does not carry is skipped.
const wchar_t* const keys[] = {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription",
                               L"CompanyName", L"LegalCopyright", L"Comments"};

std::string utf8(const wchar_t* text)
{
    // With length -1 the count includes the terminating NUL: "abc" gives 4, so the string is made
    // 3 long. A failed conversion gives 0 and an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

bool printversion(const wchar_t* file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0)
        return false;
    std::vector<char> info(size);
    if (!GetFileVersionInfoW(file, 0, size, info.data()))
        return false;
    // VerQueryValueW hands back pointers into info, so the buffer has to outlive them.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed)
        std::printf("fixed=%lu.%lu.%lu.%lu\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                    HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    WORD* translation = nullptr;
    // An entry is two WORDs, language then code page, hence at least 4 bytes. Only the first entry
    // is used.
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        || length < 4)
        return false;
    for (const wchar_t* key : keys) {
        wchar_t path[128];
        // Language 0x0409 with code page 0x04b0 gives \StringFileInfo\040904b0\ProductName.
        swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1], key);
        wchar_t* value = nullptr;
        if (VerQueryValueW(info.data(), path, reinterpret_cast<void**>(&value), &length) && value)
            std::printf("%s=%s\n", utf8(key).c_str(), utf8(value).c_str());
    }
    return true;
}

bool printmanifest(const wchar_t* file)
{
    // Mapped as data only, so none of the file's code runs.
    HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return false;
    // Type 24 is RT_MANIFEST, and ID 1 is the manifest used when a process is created.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const char* text = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    // The resource need not end in a NUL, so its size bounds the print.
    if (text)
        std::printf("manifest:\n%.*s\n", int(SizeofResource(module, found)), text);
    // text points into the module, so it is printed before this and afterwards only compared with
    // null.
    FreeLibrary(module);
    return text != nullptr;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: describe FILE\n");
        return 2;
    }
    // Both run before the results are combined, so a missing version resource does not hide the
    // manifest.
    const bool version = printversion(argv[1]);
    const bool manifest = printmanifest(argv[1]);
    return version && manifest ? 0 : 1;
}
