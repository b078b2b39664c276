/*
 * Looks up menu labels in a constant table by id and language. Get and Has both search with
 * find(), which walks the table from the top; Get then uses column() to turn the language name
 * into an index into the row's six texts. The order of the languages is thus shared by the rows
 * and by the names in column(), and position alone links them. MenuText asks Has first and turns
 * to the game's text table when the id is not here.
 */
#include "frontend/MenuLabels.h"

#include <array>

namespace {

// One row of the table. The order of `text` is a contract with column(): index 0 is English, the
// fallback, and index 5 is Japanese. A row with fewer than six texts would still compile, but the
// rest would be null pointers, from which Get cannot build a string.
struct Label {
    // Compared exactly, case included, with the `key` of a MenuText.
    const char* id;
    // English, Russian, German, Turkish, Spanish, Japanese
    std::array<const char*, 6> text;
};

// Ids have to be unique, as the first match wins and a second row with the same id would never be
// reached. An id added here also takes precedence over an entry of that name in the game's text
// table, because MenuText looks here first. Rows may stand in any order, but the texts within a
// row may not.
const Label kLabels[] = {
    {"Chapters", {"CHAPTERS", "ГЛАВЫ", "KAPITEL", "BÖLÜMLER", "CAPÍTULOS", "チャプター"}},
    {"Achievements", {"ACHIEVEMENTS", "ДОСТИЖЕНИЯ", "ERFOLGE", "BAŞARILAR", "LOGROS", "実績"}},
    {"Language", {"LANGUAGE", "ЯЗЫК", "SPRACHE", "DİL", "IDIOMA", "言語"}},
    {"Characters", {"CHARACTERS", "ПЕРСОНАЖИ", "FIGUREN", "KARAKTERLER", "PERSONAJES", "キャラクター"}},
    {"Privacy", {"PRIVACY", "КОНФИДЕНЦИАЛЬНОСТЬ", "DATENSCHUTZ", "GİZLİLİK", "PRIVACIDAD", "プライバシー"}},
    {"Back", {"BACK", "НАЗАД", "ZURÜCK", "GERİ", "ATRÁS", "戻る"}},
    {"Yes", {"YES", "ДА", "JA", "EVET", "SÍ", "はい"}},
    {"No", {"NO", "НЕТ", "NEIN", "HAYIR", "NO", "いいえ"}},
    {"Extras", {"EXTRAS", "ЕЩЁ", "EXTRAS", "EKSTRALAR", "EXTRAS", "その他"}},
    {"Skip", {"SKIP", "ПРОПУСТИТЬ", "ÜBERSPRINGEN", "GEÇ", "SALTAR", "スキップ"}},
    {"Loading", {"LOADING", "ЗАГРУЗКА", "LADEN", "YÜKLENİYOR", "CARGANDO", "読み込み中"}},
    {"PressToStart", {"Press SPACE or tap to continue", "Нажмите ПРОБЕЛ или коснитесь экрана",
                      "LEERTASTE drücken oder tippen", "Devam için BOŞLUK'a basın veya dokunun",
                      "Pulsa ESPACIO o toca para seguir", "スペースキーかタップで続ける"}},
    {"ChooseMode", {"CHOOSE A MODE", "ВЫБЕРИТЕ РЕЖИМ", "MODUS WÄHLEN", "MOD SEÇ", "ELIGE UN MODO", "モードを選択"}},
    {"ChooseChapter", {"CHOOSE A CHAPTER", "ВЫБЕРИТЕ ГЛАВУ", "KAPITEL WÄHLEN", "BÖLÜM SEÇ", "ELIGE UN CAPÍTULO",
                       "チャプターを選択"}},
    {"Chapter1", {"CHAPTER 1\nTHE HOUSE", "ГЛАВА 1\nДОМ", "KAPITEL 1\nDAS HAUS", "BÖLÜM 1\nEV", "CAPÍTULO 1\nLA CASA",
                  "チャプター1\n家"}},
    {"Chapter2", {"CHAPTER 2\nTHE WOODS", "ГЛАВА 2\nЛЕС", "KAPITEL 2\nDER WALD", "BÖLÜM 2\nORMAN",
                  "CAPÍTULO 2\nEL BOSQUE", "チャプター2\n森"}},
    {"Chapter3", {"CHAPTER 3\nTHE VILLAGE", "ГЛАВА 3\nДЕРЕВНЯ", "KAPITEL 3\nDAS DORF", "BÖLÜM 3\nKÖY",
                  "CAPÍTULO 3\nEL PUEBLO", "チャプター3\n村"}},
    {"Music", {"MUSIC", "МУЗЫКА", "MUSIK", "MÜZİK", "MÚSICA", "音楽"}},
    {"Volume", {"VOLUME", "ГРОМКОСТЬ", "LAUTSTÄRKE", "SES", "VOLUMEN", "音量"}},
    {"SetSound", {"SOUND", "ЗВУК", "TON", "SES", "SONIDO", "サウンド"}},
    {"SetLook", {"LOOK", "ОБЗОР", "SICHT", "BAKIŞ", "VISTA", "視点"}},
    {"SetScreen", {"SCREEN", "ЭКРАН", "BILD", "EKRAN", "PANTALLA", "画面"}},
    {"AllSettings", {"ALL SETTINGS", "ВСЕ НАСТРОЙКИ", "ALLE EINSTELLUNGEN", "TÜM AYARLAR", "TODOS LOS AJUSTES",
                     "すべての設定"}},
    {"EffectsVolume", {"EFFECTS", "ЭФФЕКТЫ", "EFFEKTE", "EFEKTLER", "EFECTOS", "効果音"}},
    {"Captions", {"CAPTIONS", "СУБТИТРЫ", "UNTERTITEL", "ALTYAZI", "SUBTÍTULOS", "字幕"}},
    {"CaptionSize", {"CAPTION SIZE", "РАЗМЕР СУБТИТРОВ", "UNTERTITELGRÖSSE", "ALTYAZI BOYUTU", "TAMAÑO SUBTÍTULOS",
                     "字幕サイズ"}},
    {"SensitivityMouse", {"MOUSE", "МЫШЬ", "MAUS", "FARE", "RATÓN", "マウス"}},
    {"SensitivityTouch", {"TOUCH", "КАСАНИЕ", "TOUCH", "DOKUNMA", "TÁCTIL", "タッチ"}},
    {"SensitivityGamepad", {"GAMEPAD", "ГЕЙМПАД", "GAMEPAD", "OYUN KOLU", "MANDO", "ゲームパッド"}},
    {"InvertLook", {"INVERT LOOK", "ИНВЕРСИЯ ОБЗОРА", "SICHT UMKEHREN", "TERS BAKIŞ", "INVERTIR VISTA", "視点を反転"}},
    {"FieldOfView", {"FIELD OF VIEW", "ПОЛЕ ЗРЕНИЯ", "SICHTFELD", "GÖRÜŞ ALANI", "CAMPO DE VISIÓN", "視野角"}},
    {"HeadBob", {"HEAD BOB", "ПОКАЧИВАНИЕ", "KOPFWIPPEN", "KAFA SALLANMASI", "BALANCEO", "画面の揺れ"}},
    {"Brightness", {"BRIGHTNESS", "ЯРКОСТЬ", "HELLIGKEIT", "PARLAKLIK", "BRILLO", "明るさ"}},
    {"TextSize", {"TEXT SIZE", "РАЗМЕР ТЕКСТА", "TEXTGRÖSSE", "YAZI BOYUTU", "TAMAÑO DEL TEXTO", "文字サイズ"}},
    {"FrameCap", {"FRAME RATE", "ЧАСТОТА КАДРОВ", "BILDRATE", "KARE HIZI", "FPS MÁXIMOS", "フレームレート"}},
    {"Vibration", {"VIBRATION", "ВИБРАЦИЯ", "VIBRATION", "TİTREŞİM", "VIBRACIÓN", "振動"}},
    {"On", {"ON", "ВКЛ", "AN", "AÇIK", "SÍ", "オン"}},
    {"Off", {"OFF", "ВЫКЛ", "AUS", "KAPALI", "NO", "オフ"}},
    {"SizeSmall", {"SMALL", "МЕЛКИЙ", "KLEIN", "KÜÇÜK", "PEQUEÑO", "小"}},
    {"SizeNormal", {"NORMAL", "ОБЫЧНЫЙ", "NORMAL", "NORMAL", "NORMAL", "中"}},
    {"SizeLarge", {"LARGE", "КРУПНЫЙ", "GROSS", "BÜYÜK", "GRANDE", "大"}},
    {"Unlimited", {"NO LIMIT", "БЕЗ ЛИМИТА", "OFFEN", "SINIRSIZ", "SIN LÍMITE", "無制限"}},
    {"Grandpa", {"GRANDPA", "ДЕД", "OPA", "DEDE", "ABUELO", "おじいさん"}},
    {"Granny", {"GRANNY", "БАБКА", "OMA", "NİNE", "ABUELA", "おばあさん"}},
    {"Dog", {"DOG", "ПЁС", "HUND", "KÖPEK", "PERRO", "犬"}},
    {"Random", {"SURPRISE ME", "СЛУЧАЙНО", "ZUFALL", "RASTGELE", "SORPRÉNDEME", "ランダム"}},
    {"PrivacyQuestion",
     {"We show adverts chosen for you from what your device tells our partners. Do you accept the privacy policy?",
      "Мы показываем рекламу, подобранную по данным вашего устройства. Вы принимаете политику конфиденциальности?",
      "Wir zeigen Werbung, die anhand der Daten Ihres Geräts ausgewählt wird. Akzeptieren Sie die Datenschutzerklärung?",
      "Cihazınızın verilerine göre seçilen reklamlar gösteriyoruz. Gizlilik politikasını kabul ediyor musunuz?",
      "Mostramos anuncios elegidos según los datos de tu dispositivo. ¿Aceptas la política de privacidad?",
      "端末の情報に基づいて選ばれた広告を表示します。プライバシーポリシーに同意しますか？"}},
    {"PrivacyRefused",
     {"The adverts you see will not be chosen for you. You can change your answer under PRIVACY.",
      "Реклама не будет подбираться для вас. Ответ можно изменить в разделе КОНФИДЕНЦИАЛЬНОСТЬ.",
      "Die Werbung wird nicht für Sie ausgewählt. Sie können Ihre Antwort unter DATENSCHUTZ ändern.",
      "Reklamlar size göre seçilmeyecek. Cevabınızı GİZLİLİK altında değiştirebilirsiniz.",
      "Los anuncios no se elegirán para ti. Puedes cambiar tu respuesta en PRIVACIDAD.",
      "広告はあなた向けに選ばれません。回答は「プライバシー」で変更できます。"}},
    {"Intro1", {"One night my car broke down on a lonely road.", "Однажды ночью моя машина сломалась на пустой дороге.",
                "Eines Nachts blieb mein Auto auf einer einsamen Straße liegen.",
                "Bir gece arabam ıssız bir yolda bozuldu.", "Una noche mi coche se averió en una carretera solitaria.",
                "ある夜、寂しい道で車が故障した。"}},
    {"Intro2", {"An old couple took me in. I woke up locked in their house.",
                "Старики приютили меня. Я очнулся запертым в их доме.",
                "Ein altes Paar nahm mich auf. Ich erwachte eingesperrt in ihrem Haus.",
                "Yaşlı bir çift beni aldı. Evlerinde kilitli uyandım.",
                "Una pareja de ancianos me acogió. Desperté encerrado en su casa.",
                "老夫婦に拾われた。目が覚めると家に閉じ込められていた。"}},
    {"Intro3", {"They are watching. I must get out before they find me.",
                "Они следят. Я должен выбраться, пока меня не нашли.",
                "Sie beobachten mich. Ich muss hier raus, bevor sie mich finden.",
                "Beni izliyorlar. Beni bulmadan kaçmalıyım.",
                "Me vigilan. Debo salir antes de que me encuentren.",
                "見張られている。見つかる前に逃げ出さなければ。"}},
};

// Turns a language name into an index into Label::text. "German" is found at i = 1 and gives 2;
// "English" is not listed and gives 0, as does any unknown name. The comparison is exact, so
// "german" gives 0 too.
int column(std::string_view language) {
    // The list begins with the second column, hence the + 1 below. A further language needs its
    // name at the end of this list, a higher loop bound, a larger array in Label and one more text
    // in every row.
    constexpr std::string_view names[] = {"Russian", "German", "Turkish", "Spanish", "Japanese"};
    for (int i = 0; i < 5; ++i)
        if (language == names[i]) return i + 1;
    // The result stays within 0 to 5, so Get can index the array without a check of its own.
    return 0;
}

// Compares characters, not pointers, since `id` is a string_view. The result points into kLabels,
// which lives as long as the program, so no caller has to free it; null stands for an unknown id,
// and both Get and Has depend on that.
const Label* find(std::string_view id) {
    for (const Label& label : kLabels)
        if (id == label.id) return &label;
    return nullptr;
}

} // namespace

// Get("Back", "German") finds the row "Back", column() gives 2, and text[2] is "ZURÜCK". With an
// unknown id the row is null and the language is not looked at. A caller that must tell an unknown
// id from a label asks Has.
std::string MenuLabels::Get(std::string_view id, std::string_view language) {
    const Label* label = find(id);
    return label ? label->text[static_cast<std::size_t>(column(language))] : std::string();
}

// Uses the same search as Get, so true here means that Get has a row for this id in whatever
// language is asked.
bool MenuLabels::Has(std::string_view id) { return find(id) != nullptr; }
