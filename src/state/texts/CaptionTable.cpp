// The captions of the world's sounds. To caption a new sound, add a row here and name its key
// in the sound's "caption" field.
#include "state/CaptionTexts.h"

namespace {

using Row = CaptionTexts::Row;

// English, Russian, German, Turkish, Spanish, Japanese
const Row kSounds[] = {
    {"Footsteps", {"Footsteps", "Шаги", "Schritte", "Ayak sesleri", "Pasos", "足音"}},
    {"Paws", {"Paws patter", "Топот лап", "Pfoten tappen", "Pati sesleri", "Pasos de patas", "犬の足音"}},
    {"DoorCreaks", {"Door creaks", "Скрипит дверь", "Tür knarrt", "Kapı gıcırdıyor", "Cruje una puerta", "ドアがきしむ"}},
    {"DoorShuts", {"Door shuts", "Дверь захлопнулась", "Tür fällt zu", "Kapı kapandı", "Se cierra una puerta",
                   "ドアが閉まる"}},
    {"CabinetCreaks", {"Cabinet creaks", "Скрипит шкаф", "Schrank knarrt", "Dolap gıcırdıyor", "Cruje un armario",
                       "戸棚がきしむ"}},
    {"Crash", {"Something crashes down", "Что-то с грохотом падает", "Etwas kracht herunter",
               "Bir şey gürültüyle düştü", "Algo cae con estruendo", "何かが崩れ落ちる"}},
    {"BoltScrapes", {"Metal bolt scrapes", "Скрежет засова", "Metallriegel kratzt", "Metal sürgü gıcırdıyor",
                     "Chirría un cerrojo", "かんぬきがきしむ"}},
    {"LockOpens", {"Lock clicks open", "Щёлкает замок", "Schloss springt auf", "Kilit açıldı",
                   "Se abre una cerradura", "錠が開く"}},
    {"SafeClicks", {"Safe clicks", "Щёлкает сейф", "Tresor klickt", "Kasa tıkırdıyor", "Clic de la caja fuerte",
                    "金庫がカチッと鳴る"}},
    {"KeypadBeeps", {"Keypad beeps", "Пищит кодовый замок", "Tastenfeld piept", "Tuş takımı ötüyor",
                     "Pita el teclado", "キーパッドが鳴る"}},
    {"WoodBreaks", {"Wood splinters", "Трещит дерево", "Holz splittert", "Tahta kırılıyor", "Se astilla la madera",
                    "木が割れる"}},
    {"BoardsFall", {"Boards clatter down", "Падают доски", "Bretter poltern herab", "Tahtalar düşüyor",
                    "Caen tablas", "板が崩れ落ちる"}},
    {"WallCrumbles", {"Wall crumbles", "Рушится стена", "Wand bricht ein", "Duvar yıkılıyor", "Se derrumba un muro",
                      "壁が崩れる"}},
    {"MetalClanks", {"Metal clanks", "Лязг металла", "Metall klirrt", "Metal çınlıyor", "Golpes de metal",
                     "金属がぶつかる"}},
    {"PowerDies", {"Power cuts out", "Ток отключился", "Strom fällt aus", "Elektrik kesildi", "Se corta la corriente",
                   "電気が切れる"}},
    {"StunGun", {"Stun gun crackles", "Трещит электрошокер", "Elektroschocker knistert", "Şok tabancası cızırdıyor",
                 "Chisporrotea la pistola eléctrica", "スタンガンがバチバチ鳴る"}},
    {"ItemDown", {"Something set down", "Что-то положили", "Etwas wird abgelegt", "Bir şey bırakıldı",
                  "Algo se deja en el suelo", "物を置く音"}},
    {"Gulping", {"Gulping", "Глотки", "Schlucken", "Yudumlama", "Tragos", "ゴクゴク飲む音"}},
    {"Chime", {"Chime", "Звон", "Klingeln", "Çınlama", "Campanilla", "チャイム"}},
    {"Blow", {"Heavy blow", "Сильный удар", "Harter Schlag", "Sert darbe", "Golpe fuerte", "重い一撃"}},
    {"BodyFalls", {"Body thuds down", "Глухой удар тела", "Ein Körper schlägt auf", "Bir beden yere çarptı",
                   "Un cuerpo cae", "体が床に落ちる"}},
    {"Dragging", {"Something dragged", "Что-то тащат", "Etwas wird geschleift", "Bir şey sürükleniyor",
                  "Algo es arrastrado", "何かを引きずる音"}},
    {"LastGasps", {"Last gasps", "Предсмертный хрип", "Letztes Röcheln", "Son nefesler", "Últimos jadeos", "最期の息"}},
    {"Sting", {"Ominous chord", "Зловещий аккорд", "Unheilvoller Akkord", "Uğursuz akor", "Acorde siniestro",
               "不気味な和音"}},
    {"DogBarks", {"Dog barks", "Лает собака", "Hund bellt", "Köpek havlıyor", "Ladra el perro", "犬が吠える"}},
    {"DogSnarls", {"Dog snarls", "Рычит собака", "Hund knurrt", "Köpek hırlıyor", "Gruñe el perro", "犬がうなる"}},
    {"DogsFar", {"Dogs bark in the distance", "Вдали лают собаки", "Hunde bellen in der Ferne",
                 "Uzakta köpekler havlıyor", "Ladran perros a lo lejos", "遠くで犬が吠える"}},
    {"Whistle", {"Shrill whistle", "Пронзительный свист", "Schriller Pfiff", "Tiz ıslık", "Silbido agudo",
                 "鋭い口笛"}},
    {"GrandpaLaughs", {"Grandpa laughs", "Дед смеётся", "Opa lacht", "Dede gülüyor", "El abuelo se ríe",
                       "おじいさんが笑う"}},
    {"GrannyLaughs", {"Granny cackles", "Бабка хохочет", "Oma kichert", "Nine kıkırdıyor", "La abuela se carcajea",
                      "おばあさんが笑う"}},
    {"Radio", {"Radio plays a tune", "Играет радио", "Radio spielt", "Radyo çalıyor", "Suena la radio",
               "ラジオが鳴る"}},
    {"Engine", {"Engine rumbles", "Рычит мотор", "Motor brummt", "Motor gürlüyor", "Ruge el motor",
                "エンジンがうなる"}},
};

// Where a sound comes from, in rows shaped like those of `kSounds`: a key, then six texts in the
// same column order. The columns carry no language tag, so a text put in the wrong place shows in
// the wrong language; in the row "Left", the fifth text, "a la izquierda", is the Spanish one. The
// key is separate from the English text: "Behind" reads "behind you", so wording can change
// without touching the key. "FarLeft" and "FarRight" mean an angle, not a distance: the Russian
// and Japanese texts say "at the side", and a new translation should keep that sense.
const Row kDirections[] = {
    {"Above", {"above", "сверху", "oben", "yukarıda", "arriba", "上"}},
    {"Below", {"below", "снизу", "unten", "aşağıda", "abajo", "下"}},
    {"Ahead", {"ahead", "впереди", "vorn", "önde", "delante", "前"}},
    {"Left", {"left", "слева", "links", "solda", "a la izquierda", "左"}},
    {"Right", {"right", "справа", "rechts", "sağda", "a la derecha", "右"}},
    {"FarLeft", {"far left", "сбоку слева", "ganz links", "tam solda", "muy a la izquierda", "真横の左"}},
    {"FarRight", {"far right", "сбоку справа", "ganz rechts", "tam sağda", "muy a la derecha", "真横の右"}},
    {"Behind", {"behind you", "позади", "hinter dir", "arkanda", "detrás de ti", "背後"}},
};

} // namespace

// The only way to the sound rows from outside, since the array is local to this file. The span
// takes its length from the array, so a row added above is included with no count to update. It
// copies nothing and points into an array that lives for the whole run, so a caller may keep it
// and must not try to change the rows. Each key appears once; keep it so, or a search by key could
// not tell two rows apart.
std::span<const Row> CaptionTexts::Sounds() { return kSounds; }
// A view of the direction rows on the same terms as `Sounds`. The two tables are handed out
// separately, so a key need be unique only within its own table. The rows run above, below, ahead,
// left, right, far left, far right, behind; a lookup by key does not depend on that order, but an
// index into the span does.
std::span<const Row> CaptionTexts::Directions() { return kDirections; }
