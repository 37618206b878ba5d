<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>accessnames</name>
    <message>
        <source>Portrait &lt;index&gt;</source>
        <extracomment>What a screen reader says of a control, then its description. Keep every &lt;...&gt; as it is: the game puts in &lt;index&gt; a number, &lt;picture&gt; what a portrait shows, &lt;chicken&gt; and &lt;opponent&gt; the fighters&apos; names, &lt;chicken&apos;s picture&gt; and &lt;opponent&apos;s picture&gt; what their portraits show.</extracomment>
        <translation>Ritratto &lt;index&gt;</translation>
    </message>
    <message>
        <source>&lt;picture&gt;</source>
        <translation>&lt;picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait</source>
        <translation>Ritratto di &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>Ritratto di &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>Barra del turno di &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>&lt;chicken&gt; agisce quando la barra è piena</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>Barra del turno di &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>&lt;opponent&gt; colpisce quando la barra è piena</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>Riduci a icona la finestra dell&apos;incontro</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>Att:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Dif:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Difesa</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Vel:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Obb:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Obbedienza</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pti:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti potenziamento</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Soldi</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Punti vita</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>Punti vita massimi</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Img:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Arma:</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Arma</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Armt:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Armatura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>Il nome del pollo</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Avanzamento dell&apos;allenamento</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>Il tuo pollo si sta allenando</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Ridezuz in allenamento)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>Il trofeo del Torneo Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Immagine del titolo di Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Immagine iniziale di Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Emblema di Zembrolt</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>Ritratto di &lt;chicken&gt;: &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>Messaggi dell&apos;incontro</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>Notizie</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 infligge %2 punto/i di danno!</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1 mena %2 per %3 punto/i!</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 attacca: %2 di danno!</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>L&apos;attacco di %1 è stato deviato.</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 non fa danni.</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 manca il colpo.</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>Hai %1 punti potenziamento da convertire in soldi. Quanti ne vuoi convertire?</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Numero di punti da convertire in soldi:</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>Hai inserito troppi punti!</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>Troppi punti</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>Vuoi davvero convertire %1 punti in %2 dollari?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Sei sicuro?</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Esporta Ridezuz</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>Importa Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>Vuoi davvero salvare il tuo pollo?</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>Salvare il Ridezuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>Vuoi davvero caricare il tuo pollo?</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>Caricare il Ridezuz?</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>Stai per esportare il tuo pollo su un dischetto.  Continuare?</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>Esportare il Ridezuz?</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>Stai per importare un pollo dall&apos;unità A:\.  Continuare?</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>Importare un Ridezuz?</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>Congratulazioni!  Ti sei dimostrato degno e hai vinto il trofeo del Torneo Zembrolt!</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>Codice segreto:  %1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>Trofeo vinto da %1</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Torneo Zembrolt: %1</translation>
    </message>
</context>
<context>
    <name>frmfight</name>
    <message>
        <source>Name: %1</source>
        <extracomment>A fighter&apos;s name in the fight window, under its portrait (about 180 pixels; a long name is cut with &quot;…&quot;): %1 the name.</extracomment>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Ritratto del Ridezuz</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>PV:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>LOTTA!</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>Azioni:</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>&amp;Calcio</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Becca</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>C&amp;ombo</translation>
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
        <translation>%1 si rifiuta di combattere.</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1 si è rifiutato di combattere.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1 vince l&apos;incontro!</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 PV %2, %3 PV %4.</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>Tocca a te: %1.</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>Auto attivo.</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>Auto disattivo.</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>Clicca su un ritratto per il tuo pollo:</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Ridezuz in allenamento)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>Vers. FINALE 2.1.5 - 1/7/2000</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembrolt è già aperto, non puoi aprirlo di nuovo.</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Già aperto</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Difesa</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Velocità del Ridezuz</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>Vittorie nei tornei</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Obbedienza del Ridezuz</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Punti vita del Ridezuz</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Soldi</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti potenziamento</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>Bonus arma</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>Bonus armatura</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>attacco</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>difesa</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocità</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Ritratto del Ridezuz</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>Baro!</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>Potenzia l&apos;attacco</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>Potenzia la difesa</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>Potenzia la velocità</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>Scheda di: %1</translation>
    </message>
    <message>
        <source>A: %1</source>
        <extracomment>The status card&apos;s attack (bold 10-point; room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>D: %1</source>
        <extracomment>The status card&apos;s defense (room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>S: %1</source>
        <extracomment>The status card&apos;s speed (room with &quot;100&quot;: 71 pixels): %1 the value.</extracomment>
        <translation>V: %1</translation>
    </message>
    <message>
        <source>Win(s): %1</source>
        <extracomment>The status card&apos;s tournament wins (room with &quot;999&quot;: 142 pixels): %1 the number.</extracomment>
        <translation>Vittorie: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <extracomment>The status card&apos;s behavior, the chance the chicken obeys (room: 142 pixels): %1 the value.</extracomment>
        <translation>O: %1</translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <extracomment>The status card&apos;s hit points (room: 142 pixels): %1 the hit points, %2 the most it can have.</extracomment>
        <translation>PV: %1 / %2</translation>
    </message>
    <message>
        <source>Point(s): %1</source>
        <extracomment>The status card&apos;s upgrade points to spend (room: 142 pixels): %1 the number.</extracomment>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>Attacco: %1, bonus arma %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>Difesa: %1, bonus armatura %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>Velocità: %1 su 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>Vittorie nei tornei: %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>Obbedienza: %1 su 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>Punti vita: %1 su %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>Soldi: %1 dollari</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>Punti da spendere: %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>Aumenta %1, ora %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>, bonus %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>Aumentare questo valore di 1?</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>Aumentare il valore?</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1 ora %2, punti rimasti %3.</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>Arma +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>Armatura +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - Versione %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>Uscire dal gioco?</translation>
    </message>
</context>
<context>
    <name>frmtrainer</name>
    <message>
        <source>Att:</source>
        <extracomment>The trainer&apos;s captions beside each bar&apos;s value (bold 10-point, room: 48 pixels): attack, defense, speed, behavior, upgrade points, wins, money, hit points, most hit points, portrait, weapon, armor.</extracomment>
        <translation>Att:</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Dif:</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Vel:</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Obb:</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pti:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Img:</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Arma:</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Armt:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Trainer di Zembrolt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>&amp;Genera Ridezuz casuale</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>ATTENZIONE:  un pollo modificato non potrà partecipare ai tornei multigiocatore!</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>Usa le barre di scorrimento qui sotto per modificare il tuo pollo.  Puoi anche creare un pollo casuale.  Ricorda che un pollo creato così non potrà giocare in modalità multigiocatore.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>Vuoi usare questo pollo?</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>Uscire dal trainer?</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>Impossibile eseguire il comando: o il file non è stato trovato, o probabilmente stai usando WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>Zembrolt è stato ideato da Quennick Rudeziravuz; scrivi a quennick@example.org e trova aggiornamenti e altri giochi su https://www.example.org/zembrolt.</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Informazioni su Zembrolt:</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>Quindi vuoi usare il trainer?  Prima inserisci il codice segreto:</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Inserisci il codice segreto</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>Boh, non so qual è il mio codice segreto!  Non ho ancora battuto Zembrolt!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>Alleva un pollo da combattimento e portalo in cima alla scala dei tornei.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>Usa la lingua CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, o en per l&apos;inglese) invece di quella del desktop.</translation>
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
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Carica partita</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salva partita</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>&amp;Importa partita</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>Es&amp;porta partita</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>S&amp;uoni</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Allena</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>&amp;Vedi scheda</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>&amp;Converti punti</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>&amp;Lancia sassi</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>&amp;Pugni/Calci</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>&amp;Frusta</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>&amp;Tortura</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>A&amp;bilità</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Negozio</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>&amp;Armi</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>A&amp;rmature</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>&amp;Snack</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>&amp;Torneo</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Amichevole</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Città</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Regionale</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>&amp;Nazionale</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Mondiale</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>&amp;Universo?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>&amp;Usa il trainer</translation>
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
        <translation>Come si chiama il tuo pollo?</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Dai un nome al tuo pollo</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>%1 va bene?</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>È corretto?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Ricominciare con un nuovo pollo?</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>gallina rossa di fattoria, occhi vispi e pronta a tutto</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>attaccabrighe con una bandana rossa</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>soldato con l&apos;elmetto d&apos;acciaio</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>pirata con la benda sull&apos;occhio e un orecchino d&apos;oro</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>gallina con occhiali da sole e catena d&apos;oro</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>dandy con corona di piume e papillon</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>veterano sfregiato con una medaglia</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>punk con la cresta verde</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>pugile con la fascia bianca in fronte</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>gallina moroseta soffice con il monocolo</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>pulcino con il cappellino da baseball</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>gallo chiassoso dalla cresta alta, che strilla</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>ninja con la maschera nera</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>vichingo con l&apos;elmo cornuto</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>vecchio osso duro con una benda e un sigaro</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>uccello nero corazzato dagli occhi ardenti</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>File di pollo (*.dat);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>Congratulazioni, il tuo pollo ha abbastanza vittorie per entrare nel prossimo torneo.</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nuovo torneo sbloccato</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>Congratulazioni, ti sei dimostrato degno.  Ma per dimostrare ancora il tuo valore, devi battere il pollo campione dell&apos;universo.  Buona fortuna.</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nuovo torneo sbloccato.</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>Il tuo pollo è morto.</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>Povero %1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>Il tuo pollo è morto.  Meno male che era solo un&apos;amichevole.</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>Si è verificato un errore durante il salvataggio del file.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>Il tuo pollo è stato salvato.</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz salvato</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>Si è verificato un errore durante il caricamento del file.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>Artigli di &amp;legno</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>Vuoi davvero comprare artigli di legno?</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>Artigli di &amp;rame</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>Vuoi davvero comprare artigli di rame?</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>Artigli d&apos;&amp;argento</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>Vuoi davvero comprare artigli d&apos;argento?</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>Artigli d&apos;&amp;oro</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>Vuoi davvero comprare artigli d&apos;oro?</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>Artigli di &amp;diamante</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>Vuoi davvero comprare artigli di diamante?</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>Artigli di dra&amp;go</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>Vuoi davvero comprare artigli di drago?</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>&amp;Stoffa</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>Vuoi davvero comprare un&apos;armatura di stoffa?</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>&amp;Gomma</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>Vuoi davvero comprare un&apos;armatura di gomma?</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>&amp;Cuoio</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>Vuoi davvero comprare un&apos;armatura di cuoio?</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>Cuoio &amp;indurito</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>Vuoi davvero comprare un&apos;armatura di cuoio indurito?</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>&amp;Diamante</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>Vuoi davvero comprare un&apos;armatura di diamante?</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>Scaglie di d&amp;rago</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>Vuoi davvero comprare scaglie di drago?</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>&amp;Orsetti gommosi</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>Vuoi davvero dare degli orsetti gommosi al tuo pollo?</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>&amp;Biscotto</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>Vuoi davvero dare un biscotto al tuo pollo?</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>Bro&amp;wnie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>Vuoi davvero dare un brownie al tuo pollo?</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>&amp;Torta al formaggio</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>Vuoi davvero dare una torta al formaggio al tuo pollo?</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Barretta &amp;Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>Vuoi davvero dare una barretta Ridezuz al tuo pollo?</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>&amp;Super barretta Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>Vuoi davvero dare una super barretta Ridezuz al tuo pollo?</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>Studia la &amp;beccata</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>Vuoi davvero insegnare al tuo pollo l&apos;arte della beccata?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>Ora il tuo pollo conosce l&apos;arte della beccata!</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>Studia le &amp;combo</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>Vuoi davvero insegnare al tuo pollo l&apos;arte delle combo?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>Ora il tuo pollo conosce l&apos;arte delle combo!</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>Spiacente, ma non hai abbastanza soldi.</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Soldi insufficienti.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>Il tuo pollo ha i PV al massimo e non può mangiare altre barrette.</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>PV max del Ridezuz al massimo</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Abilità del Ridezuz appresa</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>Iscrivere il tuo pollo all&apos;amichevole?</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>Iscrivere il tuo pollo al torneo cittadino?</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>Iscrivere il tuo pollo al torneo regionale?</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>Iscrivere il tuo pollo al torneo nazionale?</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>Iscrivere il tuo pollo al torneo mondiale?</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>Iscrivere il tuo pollo al torneo dell&apos;universo?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>Sei sicuro?</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>Vuoi davvero lanciare sassi al tuo pollo?</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>Il tuo pollo ha capito chi comanda.</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>Obbedienza aumentata</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>Vuoi davvero prendere a pugni e calci il tuo pollo?</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>Vuoi davvero frustare il tuo pollo?</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>Il tuo pollo ha capito chi comanda.</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Vuoi davvero torturare il tuo pollo?</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Obbedienza del Ridezuz aumentata</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>Hai picchiato il tuo pollo!  Ora è ferito.</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>PV del Ridezuz in calo</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>Ti porti a casa %1 verdoni e %2 punto/i per la vittoria!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Hai vinto!</translation>
    </message>
</context>
</TS>
