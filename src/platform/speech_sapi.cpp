// The voice on Windows: SAPI, which every Windows has and the screen readers use too. A system
// without a voice (or wine) leaves the game silent.
#define NOGDI  // without GDI's names, whose BITMAP is not the game's
#include <windows.h>
#include <sapi.h>

#include "platform/speech_internal.h"

namespace {
ISpVoice* voice = nullptr;
bool com_started = false;
std::string language_set;

std::wstring wide(const std::string& utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// The first installed voice that speaks one of the attributes, tried in order; false when none does.
bool choose_voice(std::initializer_list<const wchar_t*> attributes)
{
    ISpObjectTokenCategory* category = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                reinterpret_cast<void**>(&category))))
        return false;
    bool chosen = false;
    if (SUCCEEDED(category->SetId(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices", FALSE)))
        for (const wchar_t* a : attributes) {
            IEnumSpObjectTokens* tokens = nullptr;
            if (FAILED(category->EnumTokens(a, nullptr, &tokens)) || tokens == nullptr) continue;
            ISpObjectToken* token = nullptr;
            if (tokens->Next(1, &token, nullptr) == S_OK && token != nullptr) {
                chosen = SUCCEEDED(voice->SetVoice(token));
                token->Release();
            }
            tokens->Release();
            if (chosen) break;
        }
    category->Release();
    return chosen;
}

bool open()
{
    const HRESULT h = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    com_started = SUCCEEDED(h);  // S_FALSE too: started before, and to be ended as often
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&voice)))) {
        voice = nullptr;
        if (com_started) CoUninitialize();
        com_started = false;
        return false;
    }
    language_set.clear();
    return true;
}

void say(const std::string& text, bool interrupt, const std::string& language)
{
    if (language != language_set) {
        // Czech is 0x405, British English 0x809 and any English after it; else the system's voice.
        if (language.rfind("cs", 0) == 0)
            choose_voice({L"Language=405"});
        else
            choose_voice({L"Language=809", L"Language=409"});
        language_set = language;
    }
    const DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML | (interrupt ? SPF_PURGEBEFORESPEAK : 0);
    if (text.empty()) {
        if (interrupt) voice->Speak(L"", flags, nullptr);
        return;
    }
    voice->Speak(wide(text).c_str(), flags, nullptr);
}

void close()
{
    voice->Release();
    voice = nullptr;
    if (com_started) CoUninitialize();
    com_started = false;
}
}  // namespace

const platform_detail::speech::Driver platform_detail::speech::system_driver{"SAPI", open, say, close};
