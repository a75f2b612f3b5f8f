/*
 * Holds the tutorial's words as one flat table fixed at compile time, with a lookup over it.
 * tutorialscript::show_text asks with a step number and the stored language code and passes the
 * text it gets to a toast, while the time the toast stays comes from the step table in
 * ui/tutorialsteps.h. The step number is the link between the two tables: 30 steps have six rows
 * each, 180 in all, and those 30 are the steps whose toast time is above 0. Nothing here changes
 * at run time, so no call has to come before another.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace durnhollow {

// The only translated texts of the game: what the tutorial says at each of
// its steps, in each of the six languages. Every other text is English.

inline constexpr std::array<std::string_view, 6> tutorial_languages = {"eng", "in", "fr", "pt", "ru", "es"};

// One row is one step's text in one language, so a fully translated step takes six rows. The
// struct is a plain aggregate of a number and two views, which lets std::to_array build the whole
// table in a constant expression. Rows are filled by position, and since lang and text have the
// same type, a row with the two swapped would still compile; the lookup would then miss it and the
// toast for that step and language would not appear. For the same reason a new field belongs after
// the existing ones, or each row has to change with it.
struct tutorialtext {
    // Has to equal the number of the tutorialstep that shows the text; it is not an index into
    // this table. The numbers jump where steps show nothing: step 6 is a dispatch and steps 10 to
    // 13 have no text, so the rows go from 5 to 7 and from 9 to 14. Renumbering a step in
    // tutorialsteps means renumbering its six rows here, because the assertions on that table do
    // not look at this one. A step that finds no row still does its work and keeps its wait, but
    // shows no toast.
    std::int32_t step;
    // Compared character for character with the value stored under "lang", so "en" or "ENG" would
    // not find the "eng" rows. The value "no", which tutorialscript::opening takes to mean that no
    // language is chosen yet, has no rows either. "eng" has a second use: show_text tests for it
    // to pick the English toast time, so renaming that code means changing the rows, the stored
    // value and that test together. Another language needs 30 rows of its own, since the lookup
    // reads the codes from the rows and does not consult tutorial_languages.
    std::string_view lang;
    // Views a string literal, which lives as long as the program, so the row owns nothing and
    // copying it is cheap; show_text builds a std::string from it for the toast. Long texts are
    // written as adjacent literals, which the language joins with nothing in between, so the space
    // that ends the first part has to stay: "Send on " and "expedition" give "Send on expedition".
    // A line break inside a text, as in step 9, is handed on with it. The text must not be empty,
    // because an empty result is how the lookup reports that there is no row.
    std::string_view text;
};

// Button captions stay in English inside the translations: the buttons
// themselves are English in every language.
inline constexpr auto tutorialtexts = std::to_array<tutorialtext>({
    {1, "eng", "Welcome to Durnhollow!"},
    {1, "in", "Selamat datang di Durnhollow!"},
    {1, "fr", "Bienvenue dans Durnhollow!"},
    {1, "pt", "Bem-vindo ao Durnhollow!"},
    {1, "ru", "Добро пожаловать в Durnhollow!"},
    {1, "es", "¡Bienvenido a Durnhollow!"},

    {2, "eng", "Titans have emerged and endangered humans, eradicating most of humanity"},
    {2, "in", "Titan telah muncul dan membahayakan manusia, memusnahkan sebagian besar umat manusia"},
    {2, "fr", "Les titans sont apparus et ont mis en danger les humains, éradiquant la majeure partie de l'humanité"},
    {2, "pt", "Titãs surgiram e ameaçaram os humanos, erradicando a maior parte da humanidade"},
    {2, "ru", "Появились титаны, которые поставили людей под угрозу, уничтожив большую часть человечества."},
    {2, "es",
     "Los titanes han surgido y han puesto en peligro a los humanos, erradicando a la mayor parte de la humanidad."},

    {3, "eng", "The last remaining stronghold is yours, population: 100K"},
    {3, "in", "Benteng terakhir yang tersisa adalah milik Anda, populasi: 100K"},
    {3, "fr", "Le dernier bastion restant est le vôtre, population: 100K"},
    {3, "pt", "A última fortaleza restante é sua, população: 100K"},
    {3, "ru", "Последняя оставшаяся цитадель ваша, население: 100 тыс."},
    {3, "es", "La última fortaleza que queda es tuya, población: 100.000"},

    {4, "eng", "Protecting your nation from the titans are 3 walls"},
    {4, "in", "Bangsa Anda dilindungi dari para raksasa oleh 3 tembok"},
    {4, "fr", "Votre nation est protégée des titans par 3 murs"},
    {4, "pt", "Sua nação está protegida dos titãs por 3 paredes"},
    {4, "ru", "Ваш народ защищен от титанов 3 стенами"},
    {4, "es", "Tu nación está protegida de los titanes por 3 muros"},

    {5, "eng", "Let's check out the economy tab"},
    {5, "in", "Ayo lihat tab ekonomi"},
    {5, "fr", "Allons voir l'onglet économie"},
    {5, "pt", "Vamos conferir a aba de economia"},
    {5, "ru", "Давайте заглянем во вкладку экономики"},
    {5, "es", "Echemos un vistazo a la pestaña de economía"},

    {7, "eng", "in the economy tab you can build up your resource buildings"},
    {7, "in", "di tab ekonomi Anda dapat meningkatkan bangunan sumber daya Anda"},
    {7, "fr", "dans l'onglet économie, vous pouvez améliorer vos bâtiments de ressources"},
    {7, "pt", "na aba de economia você pode melhorar seus edifícios de recursos"},
    {7, "ru", "во вкладке экономики можно улучшать здания ресурсов"},
    {7, "es", "en la pestaña de economía puedes mejorar tus edificios de recursos"},

    {8, "eng", "keep in mind that stability and destroyed walls influence your economy"},
    {8, "in", "ingatlah bahwa stabilitas dan tembok yang hancur memengaruhi ekonomi Anda"},
    {8, "fr", "n'oubliez pas que la stabilité et les murs détruits influencent votre économie"},
    {8, "pt", "lembre-se de que a estabilidade e as muralhas destruídas influenciam sua economia"},
    {8, "ru", "помните, что стабильность и разрушенные стены влияют на экономику"},
    {8, "es", "ten en cuenta que la estabilidad y los muros destruidos influyen en tu economía"},

    {9, "eng", "wait something is happening\nlet's go back"},
    {9, "in", "tunggu, sesuatu sedang terjadi\nayo kembali"},
    {9, "fr", "attendez, il se passe quelque chose\nretournez"},
    {9, "pt", "espere, algo está acontecendo\nvamos voltar"},
    {9, "ru", "постойте, что-то происходит\nдавай вернемся"},
    {9, "es", "espera, algo está pasando\nvolvamos"},

    {14, "eng", "Titans are coming in!"},
    {14, "in", "Para titan datang!"},
    {14, "fr", "Les titans arrivent!"},
    {14, "pt", "Os titãs estão chegando!"},
    {14, "ru", "Титаны приближаются!"},
    {14, "es", "¡Los titanes están llegando!"},

    {16, "eng", "Let's check out the army tab"},
    {16, "in", "Ayo lihat tab militer"},
    {16, "fr", "Allons voir l'onglet armée"},
    {16, "pt", "Vamos conferir a aba do exército"},
    {16, "ru", "Давайте заглянем во вкладку армии"},
    {16, "es", "Echemos un vistazo a la pestaña del ejército"},

    {18, "eng", "At the top you can recruit military police to preserve order and stability,"},
    {18, "in", "Di bagian atas Anda dapat merekrut polisi militer untuk menjaga ketertiban dan stabilitas,"},
    {18, "fr", "En haut, vous pouvez recruter la police militaire pour maintenir l'ordre et la stabilité,"},
    {18, "pt", "No topo você pode recrutar polícia militar para manter a ordem e a estabilidade,"},
    {18, "ru", "Вверху можно нанять военную полицию, чтобы сохранять порядок и стабильность,"},
    {18, "es", "Arriba puedes reclutar policía militar para mantener el orden y la estabilidad,"},

    {19, "eng", "In the middle you can recruit scouting legions for expeditions beyond the walls"},
    {19, "in", "Di bagian tengah Anda dapat merekrut legiun pengintai untuk ekspedisi di luar tembok"},
    {19, "fr", "Au milieu, vous pouvez recruter des légions d'éclaireurs pour des expéditions au-delà des murs"},
    {19, "pt", "No meio você pode recrutar legiões de batedores para expedições além das muralhas"},
    {19, "ru", "В середине можно нанять легионы разведчиков для экспедиций за стены"},
    {19, "es", "En el medio puedes reclutar legiones de exploradores para expediciones más allá de los muros"},

    {20, "eng", "Scouts can discover which direction titans will come from, discover new technologies and treasures"},
    {20, "in", "Pengintai dapat mengetahui dari arah mana titan akan datang, menemukan teknologi baru dan harta karun"},
    {20, "fr", "Les éclaireurs peuvent découvrir d'où viendront les titans, de nouvelles technologies et des trésors"},
    {20, "pt", "Os batedores podem descobrir de que direção os titãs virão, novas tecnologias e tesouros"},
    {20, "ru", "Разведчики могут узнать, с какой стороны придут титаны, найти новые технологии и сокровища"},
    {20, "es", "Los exploradores pueden descubrir por qué dirección vendrán los titanes, nuevas tecnologías y tesoros"},

    {21, "eng", "To send these scouts on expedition fill in direction, amount, distance and tap Send on expedition"},
    {21, "in", "Untuk mengirim pengintai ke ekspedisi, isi arah, jumlah, jarak lalu ketuk Send on expedition"},
    {21, "fr",
     "Pour envoyer ces éclaireurs en expédition, indiquez la direction, le nombre, la distance et touchez Send on "
     "expedition"},
    {21, "pt",
     "Para enviar os batedores em expedição, preencha direção, quantidade, distância e toque em Send on expedition"},
    {21, "ru",
     "Чтобы отправить разведчиков в экспедицию, укажите направление, количество, расстояние и нажмите Send on "
     "expedition"},
    {21, "es",
     "Para enviar exploradores de expedición, indica dirección, cantidad, distancia y toca Send on expedition"},

    {22, "eng", "In the bottom you can recruit stationary guards to protect the walls from titans when they attack"},
    {22, "in",
     "Di bagian bawah Anda dapat merekrut penjaga tetap untuk melindungi tembok dari titan saat mereka menyerang"},
    {22, "fr",
     "En bas, vous pouvez recruter des gardes stationnaires pour protéger les murs des titans quand ils attaquent"},
    {22, "pt", "Embaixo você pode recrutar guardas fixos para proteger as muralhas dos titãs quando eles atacarem"},
    {22, "ru", "Внизу можно нанять стационарную стражу, чтобы защищать стены от атак титанов"},
    {22, "es", "Abajo puedes reclutar guardias fijos para proteger los muros de los titanes cuando ataquen"},

    {23, "eng", "To move guards, fill in the amount you want to appear at a wall and tap Reinforce this wall"},
    {23, "in",
     "Untuk memindahkan penjaga, isi jumlah yang ingin Anda tempatkan di tembok lalu ketuk Reinforce this wall"},
    {23, "fr", "Pour déplacer des gardes, indiquez le nombre voulu sur un mur et touchez Reinforce this wall"},
    {23, "pt", "Para mover guardas, preencha a quantidade que deseja em uma muralha e toque em Reinforce this wall"},
    {23, "ru", "Чтобы переместить стражу, укажите, сколько воинов нужно на стене, и нажмите Reinforce this wall"},
    {23, "es", "Para mover guardias, indica la cantidad que quieres en un muro y toca Reinforce this wall"},

    {24, "eng", "Luckily there are already guards defending the walls as you can see on the map"},
    {24, "in", "Untungnya sudah ada penjaga yang mempertahankan tembok, seperti yang terlihat di peta"},
    {24, "fr", "Heureusement, des gardes défendent déjà les murs, comme vous pouvez le voir sur la carte"},
    {24, "pt", "Por sorte já há guardas defendendo as muralhas, como você pode ver no mapa"},
    {24, "ru", "К счастью, стены уже охраняет стража, как видно на карте"},
    {24, "es", "Por suerte ya hay guardias defendiendo los muros, como puedes ver en el mapa"},

    {25, "eng", "Guards will automatically fight without your assistance"},
    {25, "in", "Penjaga akan bertempur sendiri tanpa bantuan Anda"},
    {25, "fr", "Les gardes se battront d'eux-mêmes, sans votre aide"},
    {25, "pt", "Os guardas lutarão sozinhos, sem a sua ajuda"},
    {25, "ru", "Стража будет сражаться сама, без вашей помощи"},
    {25, "es", "Los guardias lucharán solos, sin tu ayuda"},

    {26, "eng", "let's go back"},
    {26, "in", "ayo kembali"},
    {26, "fr", "retournez"},
    {26, "pt", "vamos voltar"},
    {26, "ru", "давай вернемся"},
    {26, "es", "volvamos"},

    {28, "eng", "Let's check out the politics tab"},
    {28, "in", "Ayo lihat tab politik"},
    {28, "fr", "Allons voir l'onglet politique"},
    {28, "pt", "Vamos conferir a aba de política"},
    {28, "ru", "Давайте заглянем во вкладку политики"},
    {28, "es", "Echemos un vistazo a la pestaña de política"},

    {30, "eng", "Here you can pick your preffered ideology which reflects your playstyle"},
    {30, "in", "Di sini Anda dapat memilih ideologi yang sesuai dengan gaya bermain Anda"},
    {30, "fr", "Ici, vous pouvez choisir l'idéologie qui correspond à votre style de jeu"},
    {30, "pt", "Aqui você pode escolher a ideologia preferida, que reflete seu estilo de jogo"},
    {30, "ru", "Здесь можно выбрать идеологию, которая отражает ваш стиль игры"},
    {30, "es", "Aquí puedes elegir tu ideología preferida, que refleja tu estilo de juego"},

    {31, "eng", "From here you can also get more manpower and request decisions like reclaiming a destroyed wall"},
    {31, "in",
     "Dari sini Anda juga bisa mendapat lebih banyak tenaga manusia dan meminta keputusan seperti merebut kembali "
     "tembok yang hancur"},
    {31, "fr",
     "D'ici, vous pouvez aussi obtenir plus de main-d'œuvre et demander des décisions comme reprendre un mur détruit"},
    {31, "pt", "Daqui você também pode obter mais mão de obra e pedir decisões como retomar uma muralha destruída"},
    {31, "ru",
     "Здесь также можно получить больше людских ресурсов и запросить решения, например вернуть разрушенную стену"},
    {31, "es",
     "Desde aquí también puedes conseguir más mano de obra y pedir decisiones como recuperar un muro destruido"},

    {32, "eng",
     "After you pick your preffered political ideology, you can tap the scroll icon to open the special decisions "
     "page"},
    {32, "in", "Setelah memilih ideologi politik Anda, ketuk ikon gulungan untuk membuka halaman keputusan khusus"},
    {32, "fr",
     "Après avoir choisi votre idéologie politique, touchez l'icône du parchemin pour ouvrir la page des décisions "
     "spéciales"},
    {32, "pt",
     "Depois de escolher sua ideologia política, toque no ícone do pergaminho para abrir a página de decisões "
     "especiais"},
    {32, "ru", "Выбрав политическую идеологию, нажмите на значок свитка, чтобы открыть страницу особых решений"},
    {32, "es",
     "Después de elegir tu ideología política, toca el icono del pergamino para abrir la página de decisiones "
     "especiales"},

    {33, "eng", "Read and tap the button of your preffered ideology and let's go back"},
    {33, "in", "Baca dan ketuk tombol ideologi pilihan Anda, lalu ayo kembali"},
    {33, "fr", "Lisez et touchez le bouton de l'idéologie de votre choix, puis retournez"},
    {33, "pt", "Leia e toque no botão da sua ideologia preferida, e vamos voltar"},
    {33, "ru", "Прочитайте и нажмите кнопку выбранной идеологии, а потом давай вернемся"},
    {33, "es", "Lee y toca el botón de tu ideología preferida, y volvamos"},

    {35, "eng", "Let's check out the technology tab"},
    {35, "in", "Ayo lihat tab teknologi"},
    {35, "fr", "Allons voir l'onglet technologie"},
    {35, "pt", "Vamos conferir a aba de tecnologia"},
    {35, "ru", "Давайте заглянем во вкладку технологий"},
    {35, "es", "Echemos un vistazo a la pestaña de tecnología"},

    {37, "eng", "Here you can research things like better equipment and new buildings"},
    {37, "in", "Di sini Anda dapat meneliti hal-hal seperti perlengkapan yang lebih baik dan bangunan baru"},
    {37, "fr", "Ici, vous pouvez rechercher de meilleurs équipements et de nouveaux bâtiments"},
    {37, "pt", "Aqui você pode pesquisar coisas como equipamentos melhores e novos edifícios"},
    {37, "ru", "Здесь можно исследовать, например, лучшее снаряжение и новые здания"},
    {37, "es", "Aquí puedes investigar cosas como mejor equipo y nuevos edificios"},

    {38, "eng", "Remember that you can scroll sideways to see more"},
    {38, "in", "Ingat, Anda dapat menggulir ke samping untuk melihat lebih banyak"},
    {38, "fr", "N'oubliez pas que vous pouvez faire défiler sur le côté pour en voir plus"},
    {38, "pt", "Lembre-se de que você pode rolar para o lado para ver mais"},
    {38, "ru", "Помните, что можно прокручивать вбок, чтобы увидеть больше"},
    {38, "es", "Recuerda que puedes desplazarte hacia los lados para ver más"},

    {39, "eng", "let's go back"},
    {39, "in", "ayo kembali"},
    {39, "fr", "retournez"},
    {39, "pt", "vamos voltar"},
    {39, "ru", "давай вернемся"},
    {39, "es", "volvamos"},

    {42, "eng", "Finally, how you lead your nation is up to you to decide and strategize"},
    {42, "in",
     "Akhirnya, cara Anda memimpin bangsa Anda sepenuhnya terserah Anda untuk memutuskan dan menyusun strategi"},
    {42, "fr", "Enfin, la façon de diriger votre nation ne dépend que de vous et de votre stratégie"},
    {42, "pt", "Por fim, como você lidera sua nação cabe a você decidir e planejar"},
    {42, "ru", "Наконец, как вести свой народ, решать и планировать только вам"},
    {42, "es", "Por último, cómo gobiernas tu nación depende de ti y de tu estrategia"},

    {43, "eng", "Now, Give up your heart for humanity!"},
    {43, "in", "Sekarang, serahkan hatimu untuk umat manusia!"},
    {43, "fr", "Maintenant, donnez votre cœur pour l'humanité!"},
    {43, "pt", "Agora, entregue seu coração pela humanidade!"},
    {43, "ru", "А теперь посвятите свое сердце человечеству!"},
    {43, "es", "¡Ahora, entrega tu corazón por la humanidad!"},
});

// The text of a step in a language; empty when the step shows none or the
// language is not one of the six.
constexpr std::string_view find_tutorialtext(std::int32_t step, std::string_view lang) {
    // Walks the rows from the front and relies on no order among them, so a new row may stand
    // anywhere; grouping by step only helps the reader. For step 9 in "fr" it passes the 42 rows
    // of steps 1 to 5, 7 and 8, then the "eng" and "in" rows of step 9, and returns at the 45th.
    // The longest successful search is step 43 in "es", the last of the 180 rows. The table and
    // the function are both constexpr, so the same search can also run inside a static_assert.
    for (const tutorialtext& row : tutorialtexts) {
        // Both parts are needed: the step alone would give its English row to each language, and
        // the language alone would give the greeting of step 1 at each step. The number is tested
        // first, so the codes are compared only within the six rows of the wanted step. Should a
        // pair ever stand in the table twice, the earlier row wins and the later one is never
        // reached. The view returned points at the literal itself, so it outlives this call and
        // the caller has nothing to free.
        if (row.step == step && row.lang == lang) return row.text;
    }
    // Reached when no row matched, as for step 6, which has no text, or for a language without
    // rows. There is no fallback to English. show_text tests the result with empty() and returns
    // before the toast, and tutorialscript::timed still hands back the wait and the next step, so
    // step 3 keeps its 8 seconds even when nothing is shown. A default string_view has a null data
    // pointer, so a new caller should test empty() as well before giving data() to anything that
    // expects a C string.
    return {};
}

}  // namespace durnhollow
