<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>accessnames</name>
    <message>
        <source>Portrait &lt;index&gt;</source>
        <extracomment>What a screen reader says of a control, then its description. Keep every &lt;...&gt; as it is: the game puts in &lt;index&gt; a number, &lt;picture&gt; what a portrait shows, &lt;chicken&gt; and &lt;opponent&gt; the fighters&apos; names, &lt;chicken&apos;s picture&gt; and &lt;opponent&apos;s picture&gt; what their portraits show.</extracomment>
        <translation>Retrato &lt;index&gt;</translation>
    </message>
    <message>
        <source>&lt;picture&gt;</source>
        <translation>&lt;picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait</source>
        <translation>Retrato de &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&apos;s picture&gt;</source>
        <translation>&lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s portrait</source>
        <translation>Retrato de &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&apos;s picture&gt;</source>
        <translation>&lt;opponent&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s turn gauge</source>
        <translation>Barra de turno de &lt;chicken&gt;</translation>
    </message>
    <message>
        <source>&lt;chicken&gt; acts when the gauge is full</source>
        <translation>&lt;chicken&gt; actúa cuando la barra está llena</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>Barra de turno de &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>&lt;opponent&gt; ataca cuando la barra está llena</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>Minimizar la ventana de combate</translation>
    </message>
    <message>
        <source>Att:</source>
        <translation>Ata:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Def:</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Vel:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Obe:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Obediencia</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pts:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos de mejora</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Vic:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Puntos de vida</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>Puntos de vida máximos</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Img:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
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
        <translation>Armd:</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Armadura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>El nombre del pollo</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Progreso del entrenamiento</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>Tu pollo está entrenando</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Entrenando al Ridezuz)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>El trofeo del Torneo Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Imagen de título de Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Imagen de inicio de Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Emblema de Zembrolt</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>Retrato de &lt;chicken&gt;: &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>Mensajes del combate</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>Noticias</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>¡%1 causa %2 punto(s) de daño!</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>¡%1 zurra a %2 por %3 punto(s)!</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>¡%1 ataca: %2 de daño!</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>El ataque de %1 ha sido desviado.</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 no hace daño.</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 falla.</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>Tienes %1 puntos de mejora para convertir en dinero. ¿Cuántos quieres convertir?</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Puntos para convertir en dinero:</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>¡Has introducido demasiados puntos!</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>Demasiados puntos</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>¿Seguro que quieres convertir %1 puntos en %2 dólares?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>¿Estás seguro?</translation>
    </message>
</context>
<context>
    <name>filecommands</name>
    <message>
        <source>Export Ridezuz</source>
        <extracomment>The title of Export Game&apos;s file dialog. &quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Exportar Ridezuz</translation>
    </message>
    <message>
        <source>Import Ridezuz</source>
        <extracomment>The title of Import Game&apos;s file dialog.</extracomment>
        <translation>Importar Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to save your chicken?</source>
        <extracomment>The yes/no boxes of the Game menu&apos;s file commands, then their titles.</extracomment>
        <translation>¿Seguro que quieres guardar tu pollo?</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>¿Guardar Ridezuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>¿Seguro que quieres cargar tu pollo?</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>¿Cargar Ridezuz?</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>Vas a exportar tu pollo a un disquete.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>¿Exportar Ridezuz?</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>Vas a importar un pollo desde la unidad A:\.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>¿Importar Ridezuz?</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>¡Enhorabuena!  ¡Has demostrado ser digno y has ganado el trofeo del Torneo Zembrolt!</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>Contraseña:  %1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>&amp;Genial</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>Trofeo ganado por %1</translation>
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
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of a fighter&apos;s portrait. &quot;Ridezuz&quot; is the game&apos;s own word for a fighting chicken.</extracomment>
        <translation>Retrato del Ridezuz</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>PV:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>¡PELEA!</translation>
    </message>
    <message>
        <source>HP:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s hit points fill it in.</extracomment>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Shown only for a moment, until the fighter&apos;s name fills it in.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <extracomment>The heading left of the fight&apos;s buttons (room: 64 pixels, in bold 8-point type).</extracomment>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>Pa&amp;tada</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>P&amp;icar</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>&amp;Combo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The fight button that ends a practice bout: 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Parar</translation>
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
        <translation>%1 se niega a pelear.</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1 se negó a pelear.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>¡%1 gana el combate!</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 PV %2, %3 PV %4.</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>Tu turno: %1.</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>Auto activado.</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>Auto desactivado.</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>Haz clic en un retrato para tu pollo:</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Entrenando al Ridezuz)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>Versión FINAL 2.1.5 - 1/7/2000</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>Zembrolt ya está abierto, no puedes abrirlo otra vez.</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Ya abierto</translation>
    </message>
</context>
<context>
    <name>frmstatus</name>
    <message>
        <source>Attack</source>
        <extracomment>The tool tips of the status card&apos;s values. &quot;Ridezuz&quot; is the game&apos;s own word for the fighting chicken.</extracomment>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Velocidad del Ridezuz</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>Victorias en torneos</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Obediencia del Ridezuz</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Puntos de vida del Ridezuz</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos de mejora</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>Bonificación de arma</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>Bonificación de armadura</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>ataque</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>defensa</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Retrato del Ridezuz</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>¡Trampa!</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>Mejorar ataque</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>Mejorar defensa</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>Mejorar velocidad</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>Estado de: %1</translation>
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
        <translation>Victoria(s): %1</translation>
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
        <translation>Punto(s): %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>Ataque: %1, bonificación de arma %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>Defensa: %1, bonificación de armadura %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>Velocidad: %1 de 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>Victorias en torneos: %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>Obediencia: %1 de 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>Puntos de vida: %1 de %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>Dinero: %1 dólares</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>Puntos para gastar: %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>Aumentar %1, ahora %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>, bonificación %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>¿Aumentar este valor en 1?</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>¿Aumentar valor?</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1 ahora %2, quedan %3 puntos.</translation>
    </message>
    <message>
        <source>Weapon +%1</source>
        <extracomment>Spoken of the weapon&apos;s bonus, read with the attack: %1 the bonus.</extracomment>
        <translation>Arma +%1</translation>
    </message>
    <message>
        <source>Armor +%1</source>
        <extracomment>Spoken of the armor&apos;s bonus, read with the defense: %1 the bonus.</extracomment>
        <translation>Armadura +%1</translation>
    </message>
</context>
<context>
    <name>frmtitle</name>
    <message>
        <source>Zembrolt! - Version %1</source>
        <extracomment>The main window&apos;s title: %1 the game&apos;s version (&quot;2.15&quot;).</extracomment>
        <translation>Zembrolt! - Versión %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>¿Salir del juego?</translation>
    </message>
</context>
<context>
    <name>frmtrainer</name>
    <message>
        <source>Att:</source>
        <extracomment>The trainer&apos;s captions beside each bar&apos;s value (bold 10-point, room: 48 pixels): attack, defense, speed, behavior, upgrade points, wins, money, hit points, most hit points, portrait, weapon, armor.</extracomment>
        <translation>Ata:</translation>
    </message>
    <message>
        <source>Def:</source>
        <translation>Def:</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Vel:</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Obe:</translation>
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
        <translation>Máx:</translation>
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
        <translation>Armd:</translation>
    </message>
    <message>
        <source>Zembrolt Trainer</source>
        <extracomment>The title of the stat editor that the passcode opens.</extracomment>
        <translation>Entrenador de Zembrolt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>&amp;Generar Ridezuz aleatorio</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>ATENCIÓN:  ¡Un pollo editado no podrá participar en torneos multijugador!</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>Usa las barras de desplazamiento de abajo para editar tu pollo.  También puedes crear un pollo aleatorio.  Recuerda que un pollo creado así no podrá jugar en el modo multijugador.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>¿Quieres usar este pollo?</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>¿Salir del entrenador?</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>No se puede ejecutar el comando: o no se encontró el archivo, o seguramente estás usando WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>Zembrolt fue diseñado por Quennick Rudeziravuz; escribe a quennick@example.org y encuentra actualizaciones y otros juegos en https://www.example.org/zembrolt.</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Acerca de Zembrolt:</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>¿Así que quieres usar el entrenador?  Primero escribe la contraseña:</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>¡Ni idea de cuál es mi contraseña!  ¡Todavía no me he pasado Zembrolt!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>Cría un pollo de pelea y llévalo a lo más alto de los torneos.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>Usar el idioma CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, o en para inglés) en lugar del idioma del escritorio.</translation>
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
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>&amp;Importar partida</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>E&amp;xportar partida</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Entrenar</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>&amp;Ver estado</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>&amp;Convertir puntos</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>&amp;Lanzar piedras</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>&amp;Puñetazo/Patada</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>&amp;Azotar</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>&amp;Torturar</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Habilidades</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Tienda</translation>
    </message>
    <message>
        <source>&amp;Weapons</source>
        <translation>&amp;Armas</translation>
    </message>
    <message>
        <source>&amp;Armor</source>
        <translation>Arma&amp;duras</translation>
    </message>
    <message>
        <source>&amp;Snacks</source>
        <translation>&amp;Golosinas</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>T&amp;orneo</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Ciudad</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Regional</translation>
    </message>
    <message>
        <source>&amp;National</source>
        <translation>&amp;Nacional</translation>
    </message>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Mundial</translation>
    </message>
    <message>
        <source>&amp;Universe?</source>
        <translation>¿&amp;Universo?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>&amp;Usar entrenador</translation>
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
        <translation>¿Cómo se llama tu pollo?</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Ponle nombre a tu pollo</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>¿%1 es correcto?</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>¿Es correcto?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>¿Empezar con un pollo nuevo?</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>gallina roja de granja, de mirada viva y lista para pelear</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>peleón con un pañuelo rojo</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>soldado con casco de acero</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>pirata con parche en el ojo y un pendiente de oro</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>gallina con gafas de sol y cadena de oro</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>dandi con corona de plumas y pajarita</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>veterano lleno de cicatrices con una medalla</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>punk con cresta verde</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>boxeador con muñequera blanca</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>gallina sedosa esponjosa con monóculo</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>pollito con gorra de béisbol</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>gallo escandaloso de cresta alta, gritando</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>ninja con máscara negra</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>vikingo con casco de cuernos</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>viejo pájaro duro con una venda y un puro</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>pájaro negro acorazado de ojos ardientes</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Archivos de pollo (*.dat);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>Enhorabuena, tu pollo tiene suficientes victorias para entrar en el siguiente torneo.</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nuevo torneo desbloqueado</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>Enhorabuena, has demostrado ser digno.  Pero para demostrar aún más tu valía, debes vencer al pollo maestro del universo.  Buena suerte.</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Nuevo torneo desbloqueado.</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>Tu pollo ha muerto.</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>Pobre %1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>Tu pollo ha muerto.  Menos mal que solo era una práctica.</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>Se ha producido un error al guardar el archivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>Tu pollo se ha guardado.</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz guardado</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>Se ha producido un error al cargar el archivo.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>Garras de &amp;madera</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>¿Seguro que quieres comprar garras de madera?</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>Garras de &amp;cobre</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>¿Seguro que quieres comprar garras de cobre?</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>Garras de &amp;plata</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>¿Seguro que quieres comprar garras de plata?</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>Garras de &amp;oro</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>¿Seguro que quieres comprar garras de oro?</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>Garras de &amp;diamante</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>¿Seguro que quieres comprar garras de diamante?</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>Garras de d&amp;ragón</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>¿Seguro que quieres comprar garras de dragón?</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>&amp;Tela</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>¿Seguro que quieres comprar una armadura de tela?</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>&amp;Goma</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>¿Seguro que quieres comprar una armadura de goma?</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>&amp;Cuero</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>¿Seguro que quieres comprar una armadura de cuero?</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>Cuero &amp;duro</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>¿Seguro que quieres comprar una armadura de cuero duro?</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>D&amp;iamante</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>¿Seguro que quieres comprar una armadura de diamante?</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>&amp;Escamas de dragón</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>¿Seguro que quieres comprar escamas de dragón?</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>&amp;Ositos de goma</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>¿Seguro que quieres darle ositos de goma a tu pollo?</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>&amp;Galleta</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>¿Seguro que quieres darle una galleta a tu pollo?</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>&amp;Brownie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>¿Seguro que quieres darle un brownie a tu pollo?</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>&amp;Tarta de queso</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>¿Seguro que quieres darle una tarta de queso a tu pollo?</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Barrita &amp;Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>¿Seguro que quieres darle una barrita Ridezuz a tu pollo?</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>&amp;Súper barrita Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>¿Seguro que quieres darle una súper barrita Ridezuz a tu pollo?</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>Investigar &amp;picotazo</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>¿Seguro que quieres enseñarle a tu pollo el arte del picotazo?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>¡Tu pollo ya domina el arte del picotazo!</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>Investigar &amp;combos</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>¿Seguro que quieres enseñarle a tu pollo el arte de los combos?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>¡Tu pollo ya domina el arte de los combos!</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>Lo siento, pero no tienes suficiente dinero.</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Dinero insuficiente.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>Tu pollo tiene los PV al máximo y no puede comer más barritas.</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>PV máx. del Ridezuz al tope</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Habilidad del Ridezuz aprendida</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>¿Inscribir a tu pollo en el torneo de práctica?</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>¿Inscribir a tu pollo en el torneo de la ciudad?</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>¿Inscribir a tu pollo en el torneo regional?</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>¿Inscribir a tu pollo en el torneo nacional?</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>¿Inscribir a tu pollo en el torneo mundial?</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>¿Inscribir a tu pollo en el torneo del universo?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>¿Estás seguro?</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>¿Seguro que quieres tirarle piedras a tu pollo?</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>Tu pollo ya sabe quién manda.</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>Sube la obediencia</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>¿Seguro que quieres darle puñetazos y patadas a tu pollo?</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>¿Seguro que quieres azotar a tu pollo?</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>Tu pollo ya sabe quién manda.</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>¿Seguro que quieres torturar a tu pollo?</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Sube la obediencia del Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>¡Has golpeado a tu pollo!  Ahora está herido.</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>Bajan los PV del Ridezuz</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>¡Te llevas %1 dólares y %2 punto(s) por ganar!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>¡Has ganado!</translation>
    </message>
</context>
</TS>
