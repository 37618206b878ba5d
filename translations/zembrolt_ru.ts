<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>accessnames</name>
    <message>
        <source>Portrait &lt;index&gt;</source>
        <extracomment>What a screen reader says of a control, then its description. Keep every &lt;...&gt; as it is: the game puts in &lt;index&gt; a number, &lt;picture&gt; what a portrait shows, &lt;chicken&gt; and &lt;opponent&gt; the fighters&apos; names, &lt;chicken&apos;s picture&gt; and &lt;opponent&apos;s picture&gt; what their portraits show.</extracomment>
        <translation>Портрет &lt;index&gt;</translation>
    </message>
    <message>
        <source>&lt;picture&gt;</source>
        <translation>&lt;picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait</source>
        <translation>Портрет &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>Портрет &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>Шкала хода &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>&lt;chicken&gt; ходит, когда шкала заполнена</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>Шкала хода &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>&lt;opponent&gt; бьёт, когда шкала заполнена</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>Свернуть окно боя</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>Атк:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Защ:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Скр:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Псл:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Послушание</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Очк:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки улучшений</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Поб:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>ОЗ:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Очки здоровья</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Макс:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>Максимум очков здоровья</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Фото:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Орж:</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Брн:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Броня</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>Имя курицы</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Ход дрессуры</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>Твоя курица на дрессуре</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Дрессура Ridezuz)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Трофей</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>Трофей турнира Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Титульная картинка Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Заставка Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Эмблема Zembrolt</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>Портрет &lt;chicken&gt;: &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>Сообщения боя</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>Новости</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 наносит %2 ед. урона!</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1 лупит %2: %3 ед. урона!</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 атакует: %2 урона!</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>Атака %1 отражена.</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 не наносит урона.</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 промахивается.</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>Очков улучшений для обмена на деньги: %1. Сколько обменять?</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Сколько очков обменять на деньги:</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>Введено слишком много очков!</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>Слишком много очков</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>Точно обменять очки (%1) на %2 долл.?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Точно?</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Экспорт Ridezuz</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>Импорт Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>Точно сохранить твою курицу?</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>Сохранить Ridezuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>Точно загрузить твою курицу?</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>Загрузить Ridezuz?</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>Сейчас курица будет экспортирована на дискету.  Продолжить?</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>Экспортировать Ridezuz?</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>Сейчас курица будет импортирована с диска A:\.  Продолжить?</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>Импортировать Ridezuz?</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>Поздравляем!  Твоя курица доказала, что достойна, и взяла трофей Zembrolt!</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>Пароль:  %1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>&amp;Круто</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>Трофей завоевала %1</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Турнир Zembrolt: %1</translation>
    </message>
</context>
<context>
    <name>frmfight</name>
    <message>
        <source>Name: %1</source>
        <extracomment>A fighter&apos;s name in the fight window, under its portrait (about 180 pixels; a long name is cut with &quot;…&quot;): %1 the name.</extracomment>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Портрет Ridezuz</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>ОЗ:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>БОЙ!</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>ОЗ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>Приёмы:</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>&amp;Пинок</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Клюв</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>К&amp;омбо</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The fight button that ends a practice bout: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <extracomment>The fight&apos;s toggle that lets the chicken choose its blows: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Авто</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <extracomment>The fight&apos;s first message: %1 the player&apos;s chicken, %2 its opponent.</extracomment>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>%1 refuses to fight.</source>
        <extracomment>The fight&apos;s message line (about 121 x 49 pixels): %1 the player&apos;s chicken, which disobeys this turn.</extracomment>
        <translation>%1 не желает драться.</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1 отказывается от боя.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1 побеждает в бою!</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 ОЗ %2, %3 ОЗ %4.</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>Твой ход: %1.</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>Авто включено.</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>Авто выключено.</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>Выбери портрет для своей курицы:</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>Дрессура</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Дрессура Ridezuz)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>ФИНАЛЬНАЯ 2.1.5 - 1.7.2000</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembrolt уже запущен, открыть его второй раз нельзя.</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Уже запущен</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Скорость Ridezuz</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>Победы в турнирах</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Послушание Ridezuz</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Очки здоровья Ridezuz</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки улучшений</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>Бонус оружия</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>Бонус брони</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>атака</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>защита</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Портрет Ridezuz</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>Читер!</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>Улучшить атаку</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>Улучшить защиту</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>Улучшить скорость</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>Статус: %1</translation>
    </message>
    <message>
        <source>A: %1</source>
        <extracomment>The status card&apos;s attack (bold 10-point; room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>А: %1</translation>
    </message>
    <message>
        <source>D: %1</source>
        <extracomment>The status card&apos;s defense (room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>З: %1</translation>
    </message>
    <message>
        <source>S: %1</source>
        <extracomment>The status card&apos;s speed (room with &quot;100&quot;: 71 pixels): %1 the value.</extracomment>
        <translation>С: %1</translation>
    </message>
    <message>
        <source>Win(s): %1</source>
        <extracomment>The status card&apos;s tournament wins (room with &quot;999&quot;: 142 pixels): %1 the number.</extracomment>
        <translation>Победы: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <extracomment>The status card&apos;s behavior, the chance the chicken obeys (room: 142 pixels): %1 the value.</extracomment>
        <translation>П: %1</translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <extracomment>The status card&apos;s hit points (room: 142 pixels): %1 the hit points, %2 the most it can have.</extracomment>
        <translation>ОЗ: %1 / %2</translation>
    </message>
    <message>
        <source>Point(s): %1</source>
        <extracomment>The status card&apos;s upgrade points to spend (room: 142 pixels): %1 the number.</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>Атака: %1, бонус оружия %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>Защита: %1, бонус брони %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>Скорость: %1 из 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>Победы в турнирах: %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>Послушание: %1 из 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>Очки здоровья: %1 из %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>Деньги (в долларах): %1</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>Свободные очки улучшений: %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>Улучшить: %1, сейчас %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>, бонус %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>Повысить этот показатель на 1?</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>Повысить показатель?</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1: теперь %2, осталось очков: %3.</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>Оружие +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>Броня +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - Версия %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>Точно выйти из игры?</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>Выйти из игры?</translation>
    </message>
</context>
<context>
    <name>frmtrainer</name>
    <message>
        <source>Att:</source>
        <extracomment>The trainer&apos;s captions beside each bar&apos;s value (bold 10-point, room: 48 pixels): attack, defense, speed, behavior, upgrade points, wins, money, hit points, most hit points, portrait, weapon, armor.</extracomment>
        <translation>Атк:</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Защ:</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Скр:</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Псл:</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Очк:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Поб:</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>ОЗ:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Макс:</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Фото:</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Орж:</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Брн:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Трейнер Zembrolt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>&amp;Создать случайного Ridezuz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>ВНИМАНИЕ:  Изменённая курица не попадёт в сетевые турниры!</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>Меняй курицу ползунками внизу.  Можно также создать случайную курицу.  Помни: созданные так курицы не смогут играть в сетевом режиме.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>Оставить эту курицу?</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>Выйти из трейнера?</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>Не удалось выполнить команду: либо файл не найден, либо у тебя, наверное, WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>Zembrolt создал Quennick Rudeziravuz; пиши на quennick@example.org, а обновления и другие игры ищи на https://www.example.org/zembrolt.</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>О Zembrolt:</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>Значит, хочешь использовать трейнер?  Сначала введи пароль:</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Ввод пароля</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>Понятия не имею, какой у меня пароль!  Zembrolt ещё не пройден!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>Вырасти бойцовую курицу и проведи её по лестнице турниров.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>Говорить на языке CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN или en для английского) вместо языка рабочего стола.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>&quot;zembrolt --help&quot;: the value of --language.</extracomment>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The main window&apos;s menus; &amp; marks an item&apos;s access key, one of its own in each menu. The menu bar takes the window&apos;s width (302 pixels) with its six menus.</extracomment>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Загрузить игру</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Сохранить игру</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>&amp;Импорт игры</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>&amp;Экспорт игры</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>З&amp;вук</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Дрессура</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>Показать &amp;статус</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>&amp;Обменять очки</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>&amp;Бросать камни</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>&amp;Удары/пинки</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>&amp;Кнут</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>&amp;Пытки</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Навыки</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Лавка</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>&amp;Оружие</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>&amp;Броня</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>&amp;Вкусняшки</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>&amp;Бои</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Учебный бой</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Город</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Регион</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>&amp;Страна</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Мир</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>&amp;Вселенная?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>&amp;Использовать трейнер</translation>
    </message>
    <message>
        <source>%1 ($%2)</source>
        <extracomment>A priced ware in the Store and Skills menus: %1 its name (&quot;&amp;Wooden Claws&quot;), %2 its price in dollars.</extracomment>
        <translation>%1 ($%2)</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message>
        <source>What is your chicken&apos;s name?</source>
        <extracomment>The input box of New Game, asked until the player gives a name.</extracomment>
        <translation>Как зовут твою курицу?</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Назови свою курицу</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>%1 — верно?</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Всё верно?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>Точно начать новую игру?</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Завести новую курицу?</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>рыжая деревенская курица, бодрая и готовая к бою</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>драчун в красной бандане</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>солдат в стальной каске</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>пират с повязкой на глазу и золотой серьгой</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>курица в тёмных очках и с золотой цепью</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>денди в короне из перьев и с бабочкой</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>покрытый шрамами ветеран с медалью</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>панк с зелёным ирокезом</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>боксёр в белой налобной повязке</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>пушистая шёлковая курица с моноклем</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>цыплёнок в бейсболке</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>горластый петух с высоким гребнем, кричит</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>ниндзя в чёрной маске</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>викинг в рогатом шлеме</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>крепкая старая птица с повязкой и сигарой</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>чёрная бронированная птица с горящими глазами</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Файлы куриц (*.dat);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>Поздравляем, у твоей курицы достаточно побед для следующего турнира.</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Открыт новый турнир</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>Поздравляем, вы с курицей доказали, что достойны.  Но чтобы доказать это и дальше, нужно победить куриного повелителя вселенной.  Удачи.</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Открыт новый турнир.</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>Твоя курица погибла.</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>Бедняжка %1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>Твоя курица погибла.  Хорошо, что это был лишь учебный бой.</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>При сохранении файла произошла ошибка.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>Твоя курица сохранена.</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz сохранён</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>При загрузке файла произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>&amp;Деревянные когти</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>Точно купить деревянные когти?</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>&amp;Медные когти</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>Точно купить медные когти?</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>&amp;Серебряные когти</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>Точно купить серебряные когти?</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>&amp;Золотые когти</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>Точно купить золотые когти?</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>&amp;Алмазные когти</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>Точно купить алмазные когти?</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>Д&amp;раконьи когти</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>Точно купить драконьи когти?</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>&amp;Ткань</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>Точно купить тканевую броню?</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>&amp;Резина</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>Точно купить резиновую броню?</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>&amp;Кожа</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>Точно купить кожаную броню?</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>&amp;Жёсткая кожа</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>Точно купить броню из жёсткой кожи?</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>&amp;Алмаз</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>Точно купить алмазную броню?</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>&amp;Драконья чешуя</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>Точно купить драконью чешую?</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>&amp;Мармеладные мишки</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>Точно накормить курицу мармеладными мишками?</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>&amp;Печенье</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>Точно накормить курицу печеньем?</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>&amp;Брауни</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>Точно накормить курицу брауни?</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>&amp;Чизкейк</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>Точно накормить курицу чизкейком?</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Ба&amp;тончик Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>Точно накормить курицу батончиком Ridezuz?</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>&amp;Супербатончик Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>Точно накормить курицу супербатончиком Ridezuz?</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>Изучить &amp;клевок</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>Точно обучить курицу искусству клевка?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>Теперь твоя курица владеет искусством клевка!</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>Изучить к&amp;омбо</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>Точно обучить курицу искусству комбо?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>Теперь твоя курица владеет искусством комбо!</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>Увы, на это не хватает денег.</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Мало денег.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>Точно?</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>У твоей курицы максимум ОЗ, больше батончиков ей не съесть.</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>Ridezuz: ОЗ на максимуме</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Навык Ridezuz изучен</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>Записать курицу на учебный бой?</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>Записать курицу на городской турнир?</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>Записать курицу на региональный турнир?</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>Записать курицу на турнир страны?</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>Записать курицу на мировой турнир?</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>Записать курицу на турнир вселенной?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>Точно?</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>Точно бросать камни в свою курицу?</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>Твоя курица знает, кто тут главный.</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>Послушание выросло</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>Точно бить и пинать свою курицу?</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>Точно хлестать свою курицу кнутом?</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>Твоя курица знает, кто тут главный.</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Точно пытать свою курицу?</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Послушание Ridezuz выросло</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Точно?</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>Досталось твоей курице!  Теперь ей больно.</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>ОЗ Ridezuz снизились</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>Награда за победу: $%1 и очки улучшений (%2)!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Победа!</translation>
    </message>
</context>
</TS>
