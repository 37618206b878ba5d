<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>accessnames</name>
    <message>
        <source>Portrait &lt;index&gt;</source>
        <extracomment>What a screen reader says of a control, then its description. Keep every &lt;...&gt; as it is: the game puts in &lt;index&gt; a number, &lt;picture&gt; what a portrait shows, &lt;chicken&gt; and &lt;opponent&gt; the fighters&apos; names, &lt;chicken&apos;s picture&gt; and &lt;opponent&apos;s picture&gt; what their portraits show.</extracomment>
        <translation>Portret &lt;index&gt;</translation>
    </message>
    <message>
        <source>&lt;picture&gt;</source>
        <translation>&lt;picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait</source>
        <translation>Portret: &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>Portret: &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>Pasek tury: &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>&lt;chicken&gt; rusza, gdy pasek się zapełni</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>Pasek tury: &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>&lt;opponent&gt; uderza, gdy pasek się zapełni</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>Minimalizuj okno walki</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>Atk:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Atak</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Obr:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrona</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Szb:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Pos:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Posłuszeństwo</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pkt:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty ulepszeń</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Wyg:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Pieniądze</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PŻ:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Punkty życia</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>Maksymalne punkty życia</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Fot:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Bro:</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Broń</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Zbr:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Zbroja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>Imię kurczaka</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Postęp treningu</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>Twój kurczak trenuje</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Ridezuz trenuje)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeum</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>Trofeum Turnieju Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Obraz tytułowy Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Obraz startowy Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Godło Zembrolt</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>Portret: &lt;chicken&gt;: &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>Komunikaty walki</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>Wiadomości</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 zadaje %2 pkt obrażeń!</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1 grzmoci %2 za %3 pkt!</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 atakuje: %2 pkt obrażeń!</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>Atak %1 został odparty.</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 nie zadaje obrażeń.</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 pudłuje.</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>Punkty ulepszeń do zamiany na gotówkę: %1. Ile chcesz zamienić?</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Liczba punktów do zamiany na gotówkę:</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>Wpisano za dużo punktów!</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>Za dużo punktów</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>Na pewno chcesz zamienić %1 pkt na $%2?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Na pewno?</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Eksportuj Ridezuz</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>Importuj Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>Na pewno chcesz zapisać swojego kurczaka?</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>Zapisać Ridezuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>Na pewno chcesz wczytać swojego kurczaka?</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>Wczytać Ridezuz?</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>Twój kurczak zostanie wyeksportowany na dyskietkę.  Kontynuować?</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>Eksportować Ridezuz?</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>Kurczak zostanie zaimportowany ze stacji A:\.  Kontynuować?</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>Importować Ridezuz?</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>Gratulacje!  Okazałeś się godny i zdobyłeś trofeum Turnieju Zembrolt!</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>Twoje hasło:  %1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>&amp;Super</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>Trofeum zdobył %1</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Turniej Zembrolt: %1</translation>
    </message>
</context>
<context>
    <name>frmfight</name>
    <message>
        <source>Name: %1</source>
        <extracomment>A fighter&apos;s name in the fight window, under its portrait (about 180 pixels; a long name is cut with &quot;…&quot;): %1 the name.</extracomment>
        <translation>Imię: %1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Portret Ridezuz</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>PŻ:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>WALKA!</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>PŻ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>Akcje:</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>&amp;Kopnij</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Dziob</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>K&amp;ombo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The fight button that ends a practice bout: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <extracomment>The fight&apos;s toggle that lets the chicken choose its blows: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Auto</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <extracomment>The fight&apos;s first message: %1 the player&apos;s chicken, %2 its opponent.</extracomment>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>%1 refuses to fight.</source>
        <extracomment>The fight&apos;s message line (about 121 x 49 pixels): %1 the player&apos;s chicken, which disobeys this turn.</extracomment>
        <translation>%1 odmawia walki.</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1 odmówił walki.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1 wygrywa walkę!</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 PŻ %2, %3 PŻ %4.</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>Twoja tura: %1.</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>Auto włączone.</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>Auto wyłączone.</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>Kliknij portret swojego kurczaka:</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>Trening</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Ridezuz trenuje)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>Wersja FINALNA 2.1.5 - 1.7.2000</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembrolt jest już uruchomiony, nie możesz otworzyć go ponownie.</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Już uruchomiony</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>Atak</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrona</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Szybkość Ridezuz</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>Wygrane turnieje</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Posłuszeństwo Ridezuz</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Punkty życia Ridezuz</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Pieniądze</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty ulepszeń</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>Premia broni</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>Premia zbroi</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>atak</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>obrona</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>szybkość</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Portret Ridezuz</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>Oszust!</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>Ulepsz atak</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>Ulepsz obronę</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>Ulepsz szybkość</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>A: %1</source>
        <extracomment>The status card&apos;s attack (bold 10-point; room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>D: %1</source>
        <extracomment>The status card&apos;s defense (room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>O: %1</translation>
    </message>
    <message>
        <source>S: %1</source>
        <extracomment>The status card&apos;s speed (room with &quot;100&quot;: 71 pixels): %1 the value.</extracomment>
        <translation>S: %1</translation>
    </message>
    <message>
        <source>Win(s): %1</source>
        <extracomment>The status card&apos;s tournament wins (room with &quot;999&quot;: 142 pixels): %1 the number.</extracomment>
        <translation>Wygrane: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <extracomment>The status card&apos;s behavior, the chance the chicken obeys (room: 142 pixels): %1 the value.</extracomment>
        <translation>P: %1</translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <extracomment>The status card&apos;s hit points (room: 142 pixels): %1 the hit points, %2 the most it can have.</extracomment>
        <translation>PŻ: %1 / %2</translation>
    </message>
    <message>
        <source>Point(s): %1</source>
        <extracomment>The status card&apos;s upgrade points to spend (room: 142 pixels): %1 the number.</extracomment>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>Atak: %1, premia broni %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>Obrona: %1, premia zbroi %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>Szybkość: %1 na 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>Wygrane turnieje: %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>Posłuszeństwo: %1 na 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>Punkty życia: %1 z %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>Pieniądze w dolarach: %1</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>Punkty do wydania: %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>Zwiększ: %1, teraz %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>, premia %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>Zwiększyć tę wartość o 1?</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>Zwiększyć wartość?</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1 teraz %2, zostało punktów: %3.</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>Broń +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>Zbroja +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - Wersja %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>Na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>Wyjść z gry?</translation>
    </message>
</context>
<context>
    <name>frmtrainer</name>
    <message>
        <source>Att:</source>
        <extracomment>The trainer&apos;s captions beside each bar&apos;s value (bold 10-point, room: 48 pixels): attack, defense, speed, behavior, upgrade points, wins, money, hit points, most hit points, portrait, weapon, armor.</extracomment>
        <translation>Atk:</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Obr:</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Szb:</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Pos:</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pkt:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Wyg:</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PŻ:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Fot:</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Bro:</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Zbr:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Trener Zembrolt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>&amp;Generuj losowy Ridezuz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>P&amp;omoc</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>UWAGA:  Edytowany kurczak nie może brać udziału w turniejach wieloosobowych!</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>Edytuj swojego kurczaka suwakami poniżej.  Możesz też stworzyć losowego kurczaka.  Pamiętaj, że tak stworzony kurczak nie zagra w trybie wieloosobowym.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>Chcesz użyć tego kurczaka?</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>Zamknąć trenera?</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>Nie można wykonać polecenia: albo nie znaleziono pliku, albo pewnie używasz WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>Zembrolt zaprojektował Quennick Rudeziravuz; pisz na quennick@example.org, a aktualizacje i inne gry znajdziesz na https://www.example.org/zembrolt.</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>O grze Zembrolt:</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>Chcesz użyć trenera?  Najpierw wpisz hasło:</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>Nie mam pojęcia, jakie jest moje hasło!  Jeszcze nie przeszedłem Zembrolt!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>Wychowaj kurczaka bojowego i poprowadź go na szczyt turniejowej drabinki.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>Używaj języka CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN lub en dla angielskiego) zamiast języka pulpitu.</translation>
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
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Wczytaj grę</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Zapisz grę</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>&amp;Importuj grę</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>&amp;Eksportuj grę</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Trening</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>&amp;Pokaż status</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>Za&amp;mień punkty</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>&amp;Rzucanie kamieniami</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>&amp;Bicie/kopanie</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>&amp;Chłosta</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>&amp;Tortury</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Umiejętności</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Sklep</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>&amp;Broń</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>&amp;Zbroje</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>&amp;Przekąski</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>T&amp;urniej</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Sparing</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Miasto</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Region</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>&amp;Kraj</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>Św&amp;iat</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>&amp;Wszechświat?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>&amp;Użyj trenera</translation>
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
        <translation>Jak ma na imię twój kurczak?</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Nazwij swojego kurczaka</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>Czy imię %1 jest poprawne?</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Czy to poprawne?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>Na pewno chcesz zacząć nową grę?</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Zacząć z nowym kurczakiem?</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>ruda kura z podwórka, bystra i gotowa</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>zadziora w czerwonej bandanie</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>żołnierz w stalowym hełmie</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>pirat z opaską na oku i złotym kolczykiem</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>kura w okularach przeciwsłonecznych i ze złotym łańcuchem</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>dandys z koroną z piór i muszką</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>pokryty bliznami weteran z medalem</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>punk z zielonym irokezem</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>bokser z białą opaską na czole</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>puszysta kura jedwabista z monoklem</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>kurczątko w czapce z daszkiem</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>głośny kogut z wysokim grzebieniem, piejący</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>ninja w czarnej masce</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>wiking w rogatym hełmie</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>twardy stary ptak z bandażem i cygarem</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>czarny opancerzony ptak o płonących oczach</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Pliki kurczaków (*.dat);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>Gratulacje, twój kurczak ma dość wygranych, by wejść do następnego turnieju.</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nowy turniej otwarty</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>Gratulacje, okazałeś się godny.  Ale aby jeszcze bardziej dowieść swej wartości, musisz pokonać mistrza kurczaków całego wszechświata.  Powodzenia.</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nowy turniej otwarty.</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>Twój kurczak zginął.</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>Biedny %1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>Twój kurczak zginął.  Dobrze, że to był tylko sparing.</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>Podczas zapisywania pliku wystąpił błąd.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>Twój kurczak został zapisany.</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz zapisany</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>Podczas wczytywania pliku wystąpił błąd.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>&amp;Drewniane pazury</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>Na pewno chcesz kupić drewniane pazury?</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>&amp;Miedziane pazury</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>Na pewno chcesz kupić miedziane pazury?</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>&amp;Srebrne pazury</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>Na pewno chcesz kupić srebrne pazury?</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>&amp;Złote pazury</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>Na pewno chcesz kupić złote pazury?</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>D&amp;iamentowe pazury</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>Na pewno chcesz kupić diamentowe pazury?</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>Sm&amp;ocze pazury</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>Na pewno chcesz kupić smocze pazury?</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>&amp;Tkanina</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>Na pewno chcesz kupić zbroję z tkaniny?</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>&amp;Guma</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>Na pewno chcesz kupić gumową zbroję?</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>&amp;Skóra</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>Na pewno chcesz kupić skórzaną zbroję?</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>T&amp;warda skóra</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>Na pewno chcesz kupić zbroję z twardej skóry?</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>&amp;Diament</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>Na pewno chcesz kupić diamentową zbroję?</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>Sm&amp;ocze łuski</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>Na pewno chcesz kupić smocze łuski?</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>Żel&amp;ki</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>Na pewno chcesz dać kurczakowi żelki?</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>&amp;Ciastko</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>Na pewno chcesz dać kurczakowi ciastko?</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>&amp;Brownie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>Na pewno chcesz dać kurczakowi brownie?</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>&amp;Sernik</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>Na pewno chcesz dać kurczakowi sernik?</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Batonik &amp;Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>Na pewno chcesz dać kurczakowi batonik Ridezuz?</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>S&amp;uperbatonik Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>Na pewno chcesz dać kurczakowi superbatonik Ridezuz?</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>Zbadaj &amp;dziobanie</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>Na pewno chcesz nauczyć kurczaka sztuki dziobania?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>Twój kurczak opanował sztukę dziobania!</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>Zbadaj &amp;kombo</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>Na pewno chcesz nauczyć kurczaka sztuki kombo?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>Twój kurczak opanował sztukę kombo!</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>Niestety, masz za mało pieniędzy.</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Za mało pieniędzy.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>Twój kurczak ma maksimum PŻ i nie zje już więcej batoników.</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>PŻ Ridezuz na maksimum</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Ridezuz zdobył umiejętność</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>Zgłosić kurczaka do turnieju sparingowego?</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>Zgłosić kurczaka do turnieju miejskiego?</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>Zgłosić kurczaka do turnieju regionalnego?</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>Zgłosić kurczaka do turnieju krajowego?</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>Zgłosić kurczaka do turnieju światowego?</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>Zgłosić kurczaka do turnieju wszechświata?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>Na pewno?</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>Na pewno chcesz rzucać kamieniami w swojego kurczaka?</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>Twój kurczak wie, kto tu rządzi.</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>Posłuszeństwo w górę</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>Na pewno chcesz bić i kopać swojego kurczaka?</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>Na pewno chcesz wychłostać swojego kurczaka?</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>Twój kurczak wie, kto tu rządzi.</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Na pewno chcesz torturować swojego kurczaka?</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Posłuszeństwo Ridezuz w górę</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>Uderzyłeś swojego kurczaka!  Teraz jest ranny.</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>PŻ Ridezuz w dół</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>Za wygraną zgarniasz $%1 i %2 pkt!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Wygrana!</translation>
    </message>
</context>
</TS>
