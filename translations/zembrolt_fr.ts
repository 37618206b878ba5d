<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>accessnames</name>
    <message>
        <source>Portrait &lt;index&gt;</source>
        <extracomment>What a screen reader says of a control, then its description. Keep every &lt;...&gt; as it is: the game puts in &lt;index&gt; a number, &lt;picture&gt; what a portrait shows, &lt;chicken&gt; and &lt;opponent&gt; the fighters&apos; names, &lt;chicken&apos;s picture&gt; and &lt;opponent&apos;s picture&gt; what their portraits show.</extracomment>
        <translation>Portrait &lt;index&gt;</translation>
    </message>
    <message>
        <source>&lt;picture&gt;</source>
        <translation>&lt;picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait</source>
        <translation>Portrait de &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>Portrait de &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>Jauge de tour de &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>&lt;chicken&gt; agit quand la jauge est pleine</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>Jauge de tour de &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>&lt;opponent&gt; frappe quand la jauge est pleine</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>Réduire la fenêtre de combat</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>Att:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Déf:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Obé:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Obéissance</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pts:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points d&apos;amélioration</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Vic:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Points de vie</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>Points de vie maximum</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Img:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Wpn:</source>
        <translation>Arme:</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Prot:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>Le nom du poulet</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Progression du dressage</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>Votre poulet est en plein dressage</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Ridezuz en dressage)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trophée</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>Le trophée du tournoi Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Image de titre de Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Image d&apos;accueil de Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Emblème de Zembrolt</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>Portrait de &lt;chicken&gt; : &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>Messages du combat</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>Nouvelles</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 inflige %2 point(s) de dégâts !</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1 cogne %2 pour %3 point(s) !</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 attaque : %2 de dégâts !</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>L&apos;attaque de %1 a été déviée.</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 ne fait aucun dégât.</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 rate son coup.</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>Vous avez %1 points d&apos;amélioration à convertir en argent. Combien voulez-vous en convertir ?</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Nombre de points à convertir en argent :</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>Vous avez saisi trop de points !</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>Trop de points</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>Voulez-vous vraiment convertir %1 points en %2 dollars ?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Exporter le Ridezuz</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>Importer un Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>Voulez-vous vraiment enregistrer votre poulet ?</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>Enregistrer le Ridezuz ?</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>Voulez-vous vraiment charger votre poulet ?</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>Charger le Ridezuz ?</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>Votre poulet va être exporté sur une disquette.  Continuer ?</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>Exporter le Ridezuz ?</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>Un poulet va être importé depuis le lecteur A:\.  Continuer ?</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>Importer un Ridezuz ?</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>Félicitations !  Vous vous êtes montré digne et avez remporté le trophée du tournoi Zembrolt !</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>Code secret :  %1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>&amp;Cool</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>Trophée remporté par %1</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Tournoi Zembrolt : %1</translation>
    </message>
</context>
<context>
    <name>frmfight</name>
    <message>
        <source>Name: %1</source>
        <extracomment>A fighter&apos;s name in the fight window, under its portrait (about 180 pixels; a long name is cut with &quot;…&quot;): %1 the name.</extracomment>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Portrait du Ridezuz</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>PV:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>COMBAT !</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>Actions :</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>&amp;Griffe</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Picorer</translation>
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
        <translation>%1 refuse de se battre.</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1 a refusé de se battre.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1 remporte le combat !</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 PV %2, %3 PV %4.</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>À vous : %1.</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>Auto activé.</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>Auto désactivé.</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>Cliquez sur un portrait pour votre poulet :</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>Dressage</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Ridezuz en dressage)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>Version FINALE 2.1.5 - 1/7/2000</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembrolt est déjà lancé, vous ne pouvez pas l&apos;ouvrir une seconde fois.</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Déjà lancé</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Vitesse du Ridezuz</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>Victoires en tournoi</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Obéissance du Ridezuz</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Points de vie du Ridezuz</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points d&apos;amélioration</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>Bonus d&apos;arme</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>Bonus d&apos;armure</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>attaque</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>défense</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Portrait du Ridezuz</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>Tricheur !</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>Augmenter l&apos;attaque</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>Augmenter la défense</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>Augmenter la vitesse</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>Fiche de : %1</translation>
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
        <translation>Victoire(s) : %1</translation>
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
        <translation>Point(s) : %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>Attaque : %1, bonus d&apos;arme %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>Défense : %1, bonus d&apos;armure %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>Vitesse : %1 sur 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>Victoires en tournoi : %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>Obéissance : %1 sur 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>Points de vie : %1 sur %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>Argent : %1 dollars</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>Points à dépenser : %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>Augmenter %1, actuellement %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>, bonus %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>Augmenter cette valeur de 1 ?</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>Augmenter la valeur ?</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1 : maintenant %2, points restants : %3.</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>Arme +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>Armure +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - Version %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>Quitter le jeu ?</translation>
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
        <translation>Déf:</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Obé:</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pts:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Vic:</translation>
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
        <translation>Arme:</translation>
    </message>
    <message>
        <source>Arm:</source>
        <translation>Prot:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Trainer de Zembrolt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>&amp;Générer un Ridezuz au hasard</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>ATTENTION :  Un poulet modifié ne pourra participer à aucun tournoi multijoueur !</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>Modifiez votre poulet avec les barres de défilement ci-dessous.  Vous pouvez aussi créer un poulet au hasard.  N&apos;oubliez pas : un poulet ainsi créé ne pourra pas jouer en mode multijoueur.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>Voulez-vous utiliser ce poulet ?</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>Quitter le trainer ?</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>Impossible d&apos;exécuter la commande : soit le fichier est introuvable, soit vous utilisez probablement WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>Zembrolt a été conçu par Quennick Rudeziravuz ; écrivez à quennick@example.org, et trouvez les mises à jour et d&apos;autres jeux sur https://www.example.org/zembrolt.</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>À propos de Zembrolt :</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>Alors, vous voulez utiliser le trainer ?  Entrez d&apos;abord le code secret :</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Entrez le code secret</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>J&apos;sais pas c&apos;est quoi mon code secret !  J&apos;ai pas encore battu Zembrolt !</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>Élevez un poulet de combat et menez-le au sommet des tournois.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>Parler la langue CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, ou en pour l&apos;anglais) au lieu de celle du bureau.</translation>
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
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Charger la partie</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>&amp;Importer une partie</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>E&amp;xporter une partie</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Dressage</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>&amp;Voir la fiche</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>&amp;Convertir les points</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>&amp;Lancer des cailloux</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>&amp;Poings/Pieds</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>&amp;Fouetter</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>To&amp;rturer</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Techniques</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Boutique</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>&amp;Armes</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>Ar&amp;mures</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>&amp;Friandises</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>&amp;Tournoi</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Ville</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Région</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>&amp;National</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Monde</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>&amp;Univers ?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>&amp;Utiliser le trainer</translation>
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
        <translation>Comment s&apos;appelle votre poulet ?</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Nommez votre poulet</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>Est-ce bien %1 ?</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>C&apos;est correct ?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>Voulez-vous vraiment commencer une nouvelle partie ?</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Repartir avec un nouveau poulet ?</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>poule rousse de la ferme, l&apos;œil vif, prête à en découdre</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>bagarreur au bandana rouge</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>soldat au casque d&apos;acier</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>pirate avec un bandeau sur l&apos;œil et une boucle d&apos;oreille en or</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>poule à lunettes de soleil et chaîne en or</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>dandy à couronne de plumes et nœud papillon</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>vétéran balafré avec une médaille</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>punk à crête verte</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>boxeur au bandeau blanc</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>poule soie duveteuse avec un monocle</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>gamin à casquette de baseball</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>coq braillard à grande crête, qui crie</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>ninja au masque noir</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>viking au casque à cornes</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>vieux dur à cuire avec un pansement et un cigare</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>oiseau noir en armure aux yeux ardents</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Fichiers de poulet (*.dat);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>Félicitations, votre poulet a assez de victoires pour participer au tournoi suivant.</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nouveau tournoi débloqué</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>Félicitations, vous avez prouvé votre valeur.  Mais pour aller plus loin, vous devez battre le maître poulet de l&apos;univers.  Bonne chance.</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nouveau tournoi débloqué.</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>Votre poulet est mort.</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>Pauvre %1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>Votre poulet est mort.  Heureusement, ce n&apos;était qu&apos;un entraînement.</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>Votre poulet a été enregistré.</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz enregistré</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>Une erreur s&apos;est produite lors du chargement du fichier.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>Griffes en &amp;bois</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>Voulez-vous vraiment acheter des griffes en bois ?</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>Griffes en &amp;cuivre</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>Voulez-vous vraiment acheter des griffes en cuivre ?</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>Griffes en &amp;argent</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>Voulez-vous vraiment acheter des griffes en argent ?</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>Griffes en &amp;or</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>Voulez-vous vraiment acheter des griffes en or ?</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>Griffes en &amp;diamant</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>Voulez-vous vraiment acheter des griffes en diamant ?</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>Griffes de d&amp;ragon</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>Voulez-vous vraiment acheter des griffes de dragon ?</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>&amp;Tissu</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>Voulez-vous vraiment acheter une armure en tissu ?</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>&amp;Caoutchouc</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>Voulez-vous vraiment acheter une armure en caoutchouc ?</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>C&amp;uir</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>Voulez-vous vraiment acheter une armure en cuir ?</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>Cuir du&amp;r</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>Voulez-vous vraiment acheter une armure en cuir dur ?</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>&amp;Diamant</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>Voulez-vous vraiment acheter une armure en diamant ?</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>Éc&amp;ailles de dragon</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>Voulez-vous vraiment acheter des écailles de dragon ?</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>&amp;Oursons gélifiés</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>Voulez-vous vraiment donner des oursons gélifiés à votre poulet ?</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>&amp;Cookie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>Voulez-vous vraiment donner un cookie à votre poulet ?</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>&amp;Brownie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>Voulez-vous vraiment donner un brownie à votre poulet ?</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>&amp;Gâteau au fromage</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>Voulez-vous vraiment donner un gâteau au fromage à votre poulet ?</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Ba&amp;rre Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>Voulez-vous vraiment donner une barre Ridezuz à votre poulet ?</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>&amp;Super barre Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>Voulez-vous vraiment donner une super barre Ridezuz à votre poulet ?</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>Étudier le &amp;picorage</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>Voulez-vous vraiment enseigner l&apos;art du picorage à votre poulet ?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>Votre poulet maîtrise désormais l&apos;art du picorage !</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>Étudier les &amp;combos</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>Voulez-vous vraiment enseigner l&apos;art des combos à votre poulet ?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>Votre poulet maîtrise désormais l&apos;art des combos !</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>Désolé, mais vous n&apos;avez pas assez d&apos;argent.</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Pas assez d&apos;argent.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>Votre poulet a ses PV au maximum et ne peut plus manger de barres.</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>PV max du Ridezuz au plein</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Technique du Ridezuz apprise</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>Inscrire votre poulet au tournoi d&apos;entraînement ?</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>Inscrire votre poulet au tournoi de la ville ?</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>Inscrire votre poulet au tournoi régional ?</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>Inscrire votre poulet au tournoi national ?</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>Inscrire votre poulet au tournoi mondial ?</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>Inscrire votre poulet au tournoi de l&apos;univers ?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>Voulez-vous vraiment lancer des cailloux sur votre poulet ?</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>Votre poulet sait maintenant qui est le patron.</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>Obéissance en hausse</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>Voulez-vous vraiment frapper votre poulet à coups de poing et de pied ?</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>Voulez-vous vraiment fouetter votre poulet ?</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>Votre poulet sait maintenant qui est le patron.</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Voulez-vous vraiment torturer votre poulet ?</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Obéissance du Ridezuz en hausse</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>Vous avez frappé votre poulet !  Maintenant, il est blessé.</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>PV du Ridezuz en baisse</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>Vous empochez %1 balles et %2 point(s) pour la victoire !</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Vous avez gagné !</translation>
    </message>
</context>
</TS>
