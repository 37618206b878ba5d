<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Portret van &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>Portret van &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>Beurtmeter van &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>&lt;chicken&gt; is aan de beurt als de meter vol is</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>Beurtmeter van &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>&lt;opponent&gt; slaat toe als de meter vol is</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>Het gevechtsvenster minimaliseren</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>Aan:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Aanval</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Ver:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verdediging</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Sne:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Geh:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Gehoorzaamheid</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pnt:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Upgradepunten</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Zeg:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Zeges</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>LP:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Levenspunten</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>Maximale levenspunten</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Afb:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Wap:</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Wapen</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Pan:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Pantser</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>De naam van de kip</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Voortgang van de training</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>Je kip wordt getraind</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Ridezuz traint)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofee</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>De trofee van het Zembrolt-toernooi</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Titelafbeelding van Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Startafbeelding van Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Embleem van Zembrolt</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>Portret van &lt;chicken&gt;: &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>Gevechtsberichten</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>Nieuws</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 doet %2 punt(en) schade!</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1 mept %2 voor %3 punt(en)!</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 valt aan: %2 schade!</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>De aanval van %1 is afgeweerd.</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 doet geen schade.</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 mist.</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>Je hebt %1 upgradepunten die je in geld kunt omzetten. Hoeveel wil je omzetten?</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Aantal punten om in geld om te zetten:</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>Je hebt te veel punten ingevoerd!</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>Te veel punten</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>Weet je zeker dat je %1 punten wilt omzetten in %2 dollar?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Weet je het zeker?</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Ridezuz exporteren</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>Ridezuz importeren</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>Weet je zeker dat je je kip wilt opslaan?</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>Ridezuz opslaan?</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>Weet je zeker dat je je kip wilt laden?</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>Ridezuz laden?</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>Je kip wordt zo naar een diskette geëxporteerd.  Doorgaan?</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>Ridezuz exporteren?</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>Er wordt zo een kip van station A:\ geïmporteerd.  Doorgaan?</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>Ridezuz importeren?</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>Gefeliciteerd!  Je hebt je waardig getoond en de trofee van het Zembrolt-toernooi gewonnen!</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>Je toegangscode:  %1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>&amp;Gaaf</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>Trofee gewonnen door %1</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Zembrolt-toernooi: %1</translation>
    </message>
</context>
<context>
    <name>frmfight</name>
    <message>
        <source>Name: %1</source>
        <extracomment>A fighter&apos;s name in the fight window, under its portrait (about 180 pixels; a long name is cut with &quot;…&quot;): %1 the name.</extracomment>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Ridezuz-portret</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>LP:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>VECHT!</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>LP:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>Acties:</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>&amp;Trap</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Pikken</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>&amp;Combo</translation>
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
        <translation>%1 weigert te vechten.</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1 weigerde te vechten.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1 wint het gevecht!</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 LP %2, %3 LP %4.</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>Jouw beurt: %1.</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>Auto aan.</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>Auto uit.</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>Klik op een portret voor je kip:</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>Training</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Ridezuz traint)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>EINDVERSIE 2.1.5 - 1-7-2000</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembrolt draait al, je kunt het niet nog eens openen.</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Draait al</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>Aanval</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verdediging</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Ridezuz-snelheid</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>Toernooizeges</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Ridezuz-gehoorzaamheid</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Ridezuz-levenspunten</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Upgradepunten</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>Wapenbonus</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>Pantserbonus</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>aanval</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>verdediging</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>snelheid</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Ridezuz-portret</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>Valsspel!</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>Aanval verhogen</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>Verdediging verhogen</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>Snelheid verhogen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>Status van: %1</translation>
    </message>
    <message>
        <source>A: %1</source>
        <extracomment>The status card&apos;s attack (bold 10-point; room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>D: %1</source>
        <extracomment>The status card&apos;s defense (room with &quot;100&quot;: 35 pixels, so keep one letter): %1 the value.</extracomment>
        <translation>V: %1</translation>
    </message>
    <message>
        <source>S: %1</source>
        <extracomment>The status card&apos;s speed (room with &quot;100&quot;: 71 pixels): %1 the value.</extracomment>
        <translation>S: %1</translation>
    </message>
    <message>
        <source>Win(s): %1</source>
        <extracomment>The status card&apos;s tournament wins (room with &quot;999&quot;: 142 pixels): %1 the number.</extracomment>
        <translation>Zege(s): %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <extracomment>The status card&apos;s behavior, the chance the chicken obeys (room: 142 pixels): %1 the value.</extracomment>
        <translation>G: %1</translation>
    </message>
    <message>
        <source>HP: %1 / %2</source>
        <extracomment>The status card&apos;s hit points (room: 142 pixels): %1 the hit points, %2 the most it can have.</extracomment>
        <translation>LP: %1 / %2</translation>
    </message>
    <message>
        <source>Point(s): %1</source>
        <extracomment>The status card&apos;s upgrade points to spend (room: 142 pixels): %1 the number.</extracomment>
        <translation>Punt(en): %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>Aanval: %1, wapenbonus %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>Verdediging: %1, pantserbonus %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>Snelheid: %1 van 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>Toernooizeges: %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>Gehoorzaamheid: %1 van 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>Levenspunten: %1 van %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>Geld: %1 dollar</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>Upgradepunten te besteden: %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>%1 verhogen, nu %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>, bonus %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>Deze waarde met 1 verhogen?</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>Waarde verhogen?</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1 nu %2, nog %3 upgradepunten.</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>Wapen +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>Pantser +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - Versie %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>Spel afsluiten?</translation>
    </message>
</context>
<context>
    <name>frmtrainer</name>
    <message>
        <source>Att:</source>
        <extracomment>The trainer&apos;s captions beside each bar&apos;s value (bold 10-point, room: 48 pixels): attack, defense, speed, behavior, upgrade points, wins, money, hit points, most hit points, portrait, weapon, armor.</extracomment>
        <translation>Aan:</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Ver:</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Sne:</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Geh:</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pnt:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Zeg:</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>LP:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Afb:</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Wap:</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Pan:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Zembrolt-trainer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>&amp;Willekeurige Ridezuz maken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>LET OP:  Een bewerkte kip kan niet meedoen aan een multiplayertoernooi!</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>Bewerk je kip met de schuifbalken hieronder.  Je kunt ook een willekeurige kip maken.  Onthoud: een zo gemaakte kip kan niet meedoen in de multiplayermodus.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>Wil je deze kip gebruiken?</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>Trainer afsluiten?</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>Kan de opdracht niet uitvoeren: het bestand is niet gevonden, of je gebruikt waarschijnlijk WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>Zembrolt is ontworpen door Quennick Rudeziravuz; schrijf naar quennick@example.org, en vind updates en andere spellen op https://www.example.org/zembrolt.</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Over Zembrolt:</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>Dus je wilt de trainer gebruiken?  Voer eerst de toegangscode in:</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Toegangscode invoeren</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>Geen idee wat mijn toegangscode is!  Ik heb Zembrolt nog niet uitgespeeld!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>Kweek een vechtkip en breng hem naar de top van de toernooiladder.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>De taal CODE gebruiken (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, of en voor Engels) in plaats van de taal van het bureaublad.</translation>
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
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spel &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spel op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>Spel &amp;importeren</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>Spel &amp;exporteren</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>&amp;Status bekijken</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>Punten &amp;omzetten</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>Stenen &amp;gooien</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>Slaan/&amp;trappen</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>&amp;Zwepen</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>&amp;Martelen</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Vaardigheden</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Winkel</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>&amp;Wapens</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>&amp;Pantsers</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>&amp;Snacks</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>T&amp;oernooi</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Oefenpartij</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Stad</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Provincie</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>&amp;Nationaal</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Wereld</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>&amp;Universum?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>&amp;Trainer gebruiken</translation>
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
        <translation>Hoe heet je kip?</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Geef je kip een naam</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>Is %1 juist?</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Klopt dit?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>Weet je zeker dat je een nieuw spel wilt beginnen?</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Met een nieuwe kip beginnen?</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>rode boerenerfkip, helder van blik en klaar voor de strijd</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>vechtersbaas met een rode bandana</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>soldaat met een stalen helm</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>piraat met een ooglap en een gouden oorring</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>kip met een zonnebril en een gouden ketting</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>dandy met een verenkroon en een strikje</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>veteraan vol littekens met een medaille</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>punk met een groene hanenkam</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>bokser met een wit zweetbandje</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>pluizig zijdehoen met een monocle</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>kuiken met een honkbalpet</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>luidruchtige haan met een hoge kam, kraaiend</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>ninja met een zwart masker</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>viking met een helm met hoorns</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>taaie ouwe vogel met een verband en een sigaar</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>zwart gepantserde vogel met gloeiende ogen</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Kippenbestanden (*.dat);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>Gefeliciteerd, je kip heeft genoeg zeges om mee te doen aan het volgende toernooi.</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nieuw toernooi open</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>Gefeliciteerd, je hebt je waardig getoond.  Maar om je verder te bewijzen, moet je de kippenmeester van het universum verslaan.  Succes.</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nieuw toernooi open.</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>Je kip is dood.</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>Arme %1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>Je kip is dood.  Gelukkig was het maar een oefenpartij.</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>Er is een fout opgetreden bij het opslaan van het bestand.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>Je kip is opgeslagen.</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz opgeslagen</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>Er is een fout opgetreden bij het laden van het bestand.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>&amp;Houten klauwen</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>Weet je zeker dat je houten klauwen wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>&amp;Koperen klauwen</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>Weet je zeker dat je koperen klauwen wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>&amp;Zilveren klauwen</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>Weet je zeker dat je zilveren klauwen wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>&amp;Gouden klauwen</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>Weet je zeker dat je gouden klauwen wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>&amp;Diamanten klauwen</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>Weet je zeker dat je diamanten klauwen wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>D&amp;rakenklauwen</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>Weet je zeker dat je drakenklauwen wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>&amp;Stof</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>Weet je zeker dat je een stoffen pantser wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>&amp;Rubber</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>Weet je zeker dat je een rubberen pantser wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>Weet je zeker dat je een leren pantser wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>&amp;Hard leer</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>Weet je zeker dat je een pantser van hard leer wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>&amp;Diamant</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>Weet je zeker dat je een diamanten pantser wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>Drake&amp;nschubben</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>Weet je zeker dat je drakenschubben wilt kopen?</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>&amp;Gombeertjes</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>Weet je zeker dat je je kip gombeertjes wilt voeren?</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>&amp;Koekje</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>Weet je zeker dat je je kip een koekje wilt voeren?</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>&amp;Brownie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>Weet je zeker dat je je kip een brownie wilt voeren?</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>&amp;Cheesecake</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>Weet je zeker dat je je kip een cheesecake wilt voeren?</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Ridezuz-&amp;reep</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>Weet je zeker dat je je kip een Ridezuz-reep wilt voeren?</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>&amp;Super-Ridezuz-reep</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>Weet je zeker dat je je kip een Super-Ridezuz-reep wilt voeren?</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>&amp;Pikken onderzoeken</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>Weet je zeker dat je je kip de kunst van het pikken wilt leren?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>Je kip beheerst nu de kunst van het pikken!</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>&amp;Combo&apos;s onderzoeken</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>Weet je zeker dat je je kip de kunst van de combo&apos;s wilt leren?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>Je kip beheerst nu de kunst van de combo&apos;s!</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>Sorry, maar je hebt niet genoeg geld.</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Niet genoeg geld.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>Je kip heeft het maximum aan LP en kan geen repen meer eten.</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>Ridezuz-LP vol</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Ridezuz-vaardigheid geleerd</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>Je kip inschrijven voor het oefentoernooi?</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>Je kip inschrijven voor het stadstoernooi?</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>Je kip inschrijven voor het provinciale toernooi?</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>Je kip inschrijven voor het nationale toernooi?</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>Je kip inschrijven voor het wereldtoernooi?</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>Je kip inschrijven voor het toernooi van het universum?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>Weet je het zeker?</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>Weet je zeker dat je stenen naar je kip wilt gooien?</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>Je kip weet nu wie de baas is.</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>Gehoorzaamheid omhoog</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>Weet je zeker dat je je kip wilt slaan/trappen?</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>Weet je zeker dat je je kip de zweep wilt geven?</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>Je kip weet nu wie de baas is.</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Weet je zeker dat je je kip wilt martelen?</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Ridezuz-gehoorzaamheid omhoog</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>Je hebt je kip geslagen!  Nu is hij gewond.</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>Ridezuz-LP omlaag</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>Je krijgt %1 pegels en %2 punt(en) voor de overwinning!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Je wint!</translation>
    </message>
</context>
</TS>
