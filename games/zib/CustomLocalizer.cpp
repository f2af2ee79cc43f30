/*
 * Holds a table of translated texts and tells the registered labels which language to follow. A
 * label registers itself when it starts and is brought up to date at once, so it does not matter
 * whether the language was chosen before or after that. Init turns a locale into a language,
 * stores it and passes it on to the whole list. While the language is NOT_SET, a flush changes
 * nothing and labels keep the text they came with.
 */
#include "games/zib/CustomLocalizer.h"

#include "platform/core/GameObject.h"
#include "platform/core/TextCase.h"

namespace skorvel::zib {

using Language = CustomLocalizer::Language;

// The texts in a row stand in the order of the Language values, EN at 0 to PT_BR at 5. A new
// language needs a new enum value before NOT_SET, a larger kLanguageCount and one more text in
// each row.
CustomLocalizer::CustomLocalizer() {
    // EN, FR, RU, CN, PT, PT_BR.
    data = {
        {"best", {"BEST", "Meilleur", "РЕКОРД", "纪录", "Melhor", "Melhor"}},
        {"new_best", {"NEW RECORD", "Nouveau record", "НОВЫЙ РЕКОРД", "新的纪录", "Novo melhor", "Novo melhor"}},
        {"how_to_play",
         {"TOUCH & DRAG\nTO CONTROL", "TOUCHEZ & GLISSEZ\nLA BALLE", "Води пальцем\nчтобы управлять", "点击&拖拽来控制",
          "TOCA E ARRASTA\nPARA JOGAR", "TOQUE E ARRASTE\nPARA JOGAR"}},
        {"free_gift", {"FREE GIFT", "Gratuit", "ПОДАРОК", "免费礼物", "grátis", "grátis"}},
        {"rate_us", {"RATE US", "Note le jeu", "ОЦЕНИ ИГРУ", "给我们评个分吧!", "Avalia-nos", "Avalie a gente"}},
        {"earn", {"FREE", "Gagner", "ПОЛУЧИ", "获得", "Ganha", "Ganhe"}},
        {"one_more", {"One more!", "Encore !", "ЕЩЕ ОДИН!", "再来一个!", "MAIS UM!", "MAIS UM!"}},
        {"new_ball", {"NEW BALL", "Nouvelle\nBalle", "НОВЫЙ\nШАРИК", "新球", "nova bola", "nova bola"}},
        {"random", {"RANDOM", "Au hasard", "ЛЮБОЙ", "随机", "aleatório", "aleatório"}},
        {"download_glomba",
         {"DOWNLOAD\nGLOMBA", "TELECHARGEZ\nGLOMBA", "СКАЧАЙ\nGLOMBA", "下载\nGLOMBA", "DESCARREGA\nGLOMBA",
          "BAIXE\nGLOMBA"}},
        {"share1", {"OMG! I made", "OMG! J'ai fait", "ЕЕЕ РОК! У меня", "棒呆了！我在", "OMG! Eu fiz", "OMG! Eu fiz"}},
        {"share2", {"hops in", "hops dans", "очков в игре", "里创造了", "saltos no", "saltos no"}},
        {"share3",
         {"! Can you beat my score ?", "! Peux-tu me battre ?", "! Сможешь больше ?", "次跳跃！你敢挑战我吗？",
          "! Consegues fazer melhor?", "! Consegue fazer melhor?"}},
        {"new_word", {"New word", "NOUVEAU\nMOT", "Новое\nслово", "新词", "NOVA\nPALAVRA", "NOVA\nPALAVRA"}},
        {"get_it_now",
         {"unlock it\nnow!", "DÉBLOQUER!", "открыть\nсейчас!", "现在就解锁!", "DESBLOQUEIA\nAGORA!",
          "DESBLOQUEIE\nAGORA!"}},
        {"no_thanks", {"no\nthanks", "NON\nMERCI", "нет\nспасибо", "不了谢谢", "NÃO\nOBRIGADO", "NÃO\nOBRIGADO"}},
        {"words_collected",
         {"words collected", "MOTS COLLECTÉS", "слов собрано", "已收集词语", "PALAVRAS COLECCIONADAS",
          "PALAVRAS COLECIONADAS"}},
        {"new_color", {"new color!", "NOUVELLE\nCOULEUR!", "новый цвет!", "新颜色!", "COR NOVA!", "COR NOVA!"}},
        {"words", {"words", "MOTS", "слов", "词语", "PALAVRAS", "PALAVRAS"}},
        {"continue", {"CONTINUE?", "CONTINUER?", "ПРОДОЛЖИТЬ?", "继续?", "CONTINUAR?", "CONTINUAR?"}},
    };
}

// The match is exact and case-sensitive: "pt-BR" gives PT_BR, while "pt", "pt-PT" and "pt_BR" give
// PT. An empty or unlisted locale falls through to EN, so the result is never NOT_SET.
Language CustomLocalizer::LanguageOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, 2);
    if (language == "fr") return Language::FR;
    if (language == "ru") return Language::RU;
    if (language == "zh") return Language::CN;
    if (language == "pt") return locale == "pt-BR" ? Language::PT_BR : Language::PT;
    return Language::EN;
}

void CustomLocalizer::Init(std::string_view locale) {
    // Must be stored before FlushAll, which hands currentLang to the labels.
    currentLang = LanguageOf(locale);
    FlushAll();
}

void CustomLocalizer::FlushAll() {
    for (const engine::Ref<CustomLocalizedField>& field : fields)
        if (CustomLocalizedField* f = field.Get()) f->Flush(currentLang);
}

// The field must not be null, and it is added without a check for duplicates.
void CustomLocalizer::RegisterField(CustomLocalizedField* field) {
    fields.emplace_back(field);
    field->Flush(currentLang);
}

void CustomLocalizedField::Start() {
    // Fetched before registering, because RegisterField flushes straight away and Flush needs the
    // label to write to.
    textComponent = GetComponent<engine::Text>();
    if (CustomLocalizer* l = localizer.Get()) l->RegisterField(this);
}

void CustomLocalizedField::Flush(Language lang) {
    // A repeated flush in the same language stops here, so the label is not rewritten.
    if (lang == Language::NOT_SET || lang == currentLanguage) return;
    currentLanguage = lang;
    engine::Text* label = textComponent.Get();
    CustomLocalizer* l = localizer.Get();
    if (!label || !l) return;
    // An empty key leaves the text alone, but the CN font below is still applied.
    if (!key.empty()) label->SetText(engine::ToUpperInvariant(l->GetLocalizedString(key)));
    if (lang == Language::CN) label->SetFont(l->fallbackFont);
}

}  // namespace skorvel::zib
