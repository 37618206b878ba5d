<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>&lt;chicken&gt; age quando a barra enche</translation>
    </message>
    <message>
        <source>&lt;opponent&gt;&apos;s turn gauge</source>
        <translation>Barra de turno de &lt;opponent&gt;</translation>
    </message>
    <message>
        <source>&lt;opponent&gt; strikes when the gauge is full</source>
        <translation>&lt;opponent&gt; ataca quando a barra enche</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimise the fight window</source>
        <translation>Minimizar a janela de luta</translation>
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
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Dex:</source>
        <translation>Vel:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Beh:</source>
        <translation>Obe:</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Obediência</translation>
    </message>
    <message>
        <source>Pnt:</source>
        <translation>Pts:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos de melhoria</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>$$$:</source>
        <translation>$$$:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Pontos de vida</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx:</translation>
    </message>
    <message>
        <source>Maximum hit points</source>
        <translation>Pontos de vida máximos</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>The chicken&apos;s name</source>
        <translation>O nome do galo</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Progresso do treino</translation>
    </message>
    <message>
        <source>Your chicken is being trained</source>
        <translation>Seu galo está treinando</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <translation>(Treinando o Ridezuz)</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Troféu</translation>
    </message>
    <message>
        <source>The trophy of the Zembrolt Tournament</source>
        <translation>O troféu do Torneio Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt title picture</source>
        <translation>Imagem de título do Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt splash picture</source>
        <translation>Imagem de abertura do Zembrolt</translation>
    </message>
    <message>
        <source>Zembrolt emblem</source>
        <translation>Emblema do Zembrolt</translation>
    </message>
    <message>
        <source>&lt;chicken&gt;&apos;s portrait: &lt;chicken&apos;s picture&gt;</source>
        <translation>Retrato de &lt;chicken&gt;: &lt;chicken&apos;s picture&gt;</translation>
    </message>
    <message>
        <source>Fight messages</source>
        <translation>Mensagens da luta</translation>
    </message>
</context>
<context>
    <name>announcer</name>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the hidden control through which a window&apos;s news is spoken.</extracomment>
        <translation>Notícias</translation>
    </message>
</context>
<context>
    <name>blows</name>
    <message>
        <source>%1 does %2 point(s) of damage!</source>
        <extracomment>A blow on the fight&apos;s message line (about 121 x 49 pixels, wrapped): %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 causa %2 ponto(s) de dano!</translation>
    </message>
    <message>
        <source>%1 whacks %2 for %3 point(s)!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the struck one&apos;s, %3 the damage.</extracomment>
        <translation>%1 arrebenta %2 e tira %3 ponto(s)!</translation>
    </message>
    <message>
        <source>%1 attacks for %2 damage!</source>
        <extracomment>A blow on the fight&apos;s message line: %1 the striker&apos;s name, %2 the damage.</extracomment>
        <translation>%1 ataca: %2 de dano!</translation>
    </message>
    <message>
        <source>%1&apos;s attack has been deflected.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>O ataque de %1 foi desviado.</translation>
    </message>
    <message>
        <source>%1 does no damage.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 não causa dano.</translation>
    </message>
    <message>
        <source>%1 misses.</source>
        <extracomment>A blow that missed, on the fight&apos;s message line: %1 the striker&apos;s name.</extracomment>
        <translation>%1 erra.</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>You have %1 available to convert to cash, how many do you wish to convert?</source>
        <extracomment>The input box of Train &gt; Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).</extracomment>
        <translation>Você tem %1 pontos de melhoria para trocar por dinheiro. Quantos quer converter?</translation>
    </message>
    <message>
        <source>Enter # of points to convert to cash:</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Pontos a converter em dinheiro:</translation>
    </message>
    <message>
        <source>You have entered too many points!</source>
        <translation>Você digitou pontos demais!</translation>
    </message>
    <message>
        <source>Too many points</source>
        <extracomment>The title of that error box.</extracomment>
        <translation>Pontos demais</translation>
    </message>
    <message>
        <source>Are you sure you want to convert %1 points into %2 dollars?</source>
        <extracomment>A yes/no box: %1 the points as the player typed them (&quot;2.5&quot;), %2 the dollars they bring.</extracomment>
        <translation>Tem certeza de que quer converter %1 pontos em %2 dólares?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Tem certeza?</translation>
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
        <translation>Tem certeza de que quer salvar seu galo?</translation>
    </message>
    <message>
        <source>Save Ridezuz?</source>
        <translation>Salvar Ridezuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to load your chicken?</source>
        <translation>Tem certeza de que quer carregar seu galo?</translation>
    </message>
    <message>
        <source>Load Ridezuz?</source>
        <translation>Carregar Ridezuz?</translation>
    </message>
    <message>
        <source>About to export your chicken to a disk.  Continue?</source>
        <translation>Seu galo vai ser exportado para um disquete.  Continuar?</translation>
    </message>
    <message>
        <source>Export Ridezuz?</source>
        <translation>Exportar Ridezuz?</translation>
    </message>
    <message>
        <source>About to import a chicken from disk A:\.  Continue?</source>
        <extracomment>The yes/no box of Import Game. Keep &quot;A:&quot; as it is: the game&apos;s old floppy drive (a file dialog follows).</extracomment>
        <translation>Um galo vai ser importado do drive A:\.  Continuar?</translation>
    </message>
    <message>
        <source>Import Ridezuz?</source>
        <translation>Importar Ridezuz?</translation>
    </message>
</context>
<context>
    <name>frmend</name>
    <message>
        <source>Congratulations!  You have proved worthy and earned the trophy for the Zembrolt Tournament!</source>
        <extracomment>The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.</extracomment>
        <translation>Parabéns!  Você provou seu valor e ganhou o troféu do Torneio Zembrolt!</translation>
    </message>
    <message>
        <source>Use passkey:  %1</source>
        <extracomment>In red in the ending window (room: 265 pixels): %1 the trainer&apos;s passcode, which never changes.</extracomment>
        <translation>Sua senha:  %1</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <extracomment>The button that closes the ending window (49 x 21 pixels); &amp; marks its access key.</extracomment>
        <translation>&amp;Legal</translation>
    </message>
    <message>
        <source>Trophy won by %1</source>
        <extracomment>What a screen reader says of the name under the trophy: %1 the chicken&apos;s name.</extracomment>
        <translation>Troféu ganho por %1</translation>
    </message>
    <message>
        <source>Zembrolt Tournament: %1</source>
        <extracomment>What a screen reader calls the ending window: %1 &quot;Trophy won by&quot; and the chicken&apos;s name.</extracomment>
        <translation>Torneio Zembrolt: %1</translation>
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
        <translation>Retrato do Ridezuz</translation>
    </message>
    <message>
        <source>HP:   %1</source>
        <extracomment>A fighter&apos;s hit points under its portrait (bold, left of the turn gauge&apos;s 97 pixels): %1 the number.</extracomment>
        <translation>PV:   %1</translation>
    </message>
    <message>
        <source>FIGHT!</source>
        <extracomment>The fight window&apos;s title (the window has no frame: the title is what a task bar or a screen reader shows).</extracomment>
        <translation>LUTA!</translation>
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
        <translation>Ações:</translation>
    </message>
    <message>
        <source>&amp;Kick</source>
        <extracomment>A fight button: 49 x 17 pixels, so keep it short; &amp; marks its access key.</extracomment>
        <translation>&amp;Chute</translation>
    </message>
    <message>
        <source>&amp;Peck</source>
        <extracomment>A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; &amp; marks its access key.</extracomment>
        <translation>&amp;Bicada</translation>
    </message>
    <message>
        <source>&amp;Combo</source>
        <extracomment>A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short (&quot;Kombo&quot;); &amp; marks its access key.</extracomment>
        <translation>C&amp;ombo</translation>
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
        <translation>%1 se recusa a lutar.</translation>
    </message>
    <message>
        <source>%1 refused to fight.</source>
        <extracomment>The fight&apos;s message line: %1 the opponent, which lets its turn pass.</extracomment>
        <translation>%1 se recusou a lutar.</translation>
    </message>
    <message>
        <source>%1 wins the match!</source>
        <extracomment>The fight&apos;s message line at the end of a match: %1 the winner&apos;s name.</extracomment>
        <translation>%1 vence a luta!</translation>
    </message>
    <message>
        <source>%1 HP %2, %3 HP %4.</source>
        <extracomment>Spoken by a screen reader after each blow: %1 the player&apos;s chicken, %2 its hit points, %3 the opponent, %4 the opponent&apos;s hit points.</extracomment>
        <translation>%1 PV %2, %3 PV %4.</translation>
    </message>
    <message>
        <source>Your turn: %1.</source>
        <extracomment>Spoken by a screen reader when the player&apos;s chicken may act: %1 the buttons it may press, &quot;Kick, Peck&quot;.</extracomment>
        <translation>Sua vez: %1.</translation>
    </message>
    <message>
        <source>Auto on.</source>
        <extracomment>Spoken by a screen reader when the Auto toggle is switched on or off (&quot;Auto&quot; as on its button).</extracomment>
        <translation>Auto ligado.</translation>
    </message>
    <message>
        <source>Auto off.</source>
        <translation>Auto desligado.</translation>
    </message>
</context>
<context>
    <name>frmpics</name>
    <message>
        <source>Click a portrait for your chicken:</source>
        <extracomment>The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.</extracomment>
        <translation>Clique num retrato para o seu galo:</translation>
    </message>
</context>
<context>
    <name>frmprogress</name>
    <message>
        <source>Training</source>
        <extracomment>The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).</extracomment>
        <translation>Treino</translation>
    </message>
    <message>
        <source>(Training Ridezuz)</source>
        <extracomment>Blinks under the training&apos;s progress bar, bold 12-point red, centred in 297 pixels. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s chicken.</extracomment>
        <translation>(Treinando o Ridezuz)</translation>
    </message>
</context>
<context>
    <name>frmquennick</name>
    <message>
        <source>FINAL Version 2.1.5 - 7/1/2000</source>
        <extracomment>On the splash under the game&apos;s name, 8-point type (room: about 240 pixels); the date is 1 July 2000.</extracomment>
        <translation>Versão FINAL 2.1.5 - 1/7/2000</translation>
    </message>
    <message>
        <source>Zembrolt is currently loaded, you may not open it again.</source>
        <extracomment>A box when the game is started while another copy of it runs; this copy then ends.</extracomment>
        <translation>O Zembrolt já está aberto, você não pode abri-lo de novo.</translation>
    </message>
    <message>
        <source>Already Loaded</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Já aberto</translation>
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
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Ridezuz Speed</source>
        <translation>Velocidade do Ridezuz</translation>
    </message>
    <message>
        <source>Tournament Wins</source>
        <translation>Vitórias em torneios</translation>
    </message>
    <message>
        <source>Ridezuz Behavior</source>
        <translation>Obediência do Ridezuz</translation>
    </message>
    <message>
        <source>Ridezuz Hit Points</source>
        <translation>Pontos de vida do Ridezuz</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos de melhoria</translation>
    </message>
    <message>
        <source>Weapon Bonus</source>
        <translation>Bônus de arma</translation>
    </message>
    <message>
        <source>Armor Bonus</source>
        <translation>Bônus de armadura</translation>
    </message>
    <message>
        <source>attack</source>
        <extracomment>A stat in what a screen reader says of a &quot;+&quot; button (&quot;Increase attack, now 5&quot;) and after an upgrade, where its first letter is made a capital (&quot;Attack now 6, points left 2.&quot;).</extracomment>
        <translation>ataque</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>defesa</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocidade</translation>
    </message>
    <message>
        <source>Ridezuz Portrait</source>
        <extracomment>The tool tip of the chicken&apos;s portrait on its status card.</extracomment>
        <translation>Retrato do Ridezuz</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <extracomment>Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.</extracomment>
        <translation>Trapaça!</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tool tips of the status card&apos;s OK and its three &quot;+&quot; buttons.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Upgrade Strength</source>
        <translation>Melhorar ataque</translation>
    </message>
    <message>
        <source>Upgrade Defense</source>
        <translation>Melhorar defesa</translation>
    </message>
    <message>
        <source>Upgrade Speed</source>
        <translation>Melhorar velocidade</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the status card (137 x 13 pixels).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Status for: %1</source>
        <extracomment>The status card&apos;s title: %1 the chicken&apos;s name.</extracomment>
        <translation>Status de: %1</translation>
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
        <translation>Vitória(s): %1</translation>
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
        <translation>Ponto(s): %1</translation>
    </message>
    <message>
        <source>Attack: %1, weapon bonus %2</source>
        <extracomment>What a screen reader says of a status card value: %1 the attack, %2 the weapon&apos;s bonus.</extracomment>
        <translation>Ataque: %1, bônus de arma %2</translation>
    </message>
    <message>
        <source>Defense: %1, armor bonus %2</source>
        <extracomment>Spoken: %1 the defense, %2 the armor&apos;s bonus.</extracomment>
        <translation>Defesa: %1, bônus de armadura %2</translation>
    </message>
    <message>
        <source>Speed: %1 of 100</source>
        <extracomment>Spoken: %1 the speed.</extracomment>
        <translation>Velocidade: %1 de 100</translation>
    </message>
    <message>
        <source>Tournament wins: %1</source>
        <extracomment>Spoken: %1 the tournament wins.</extracomment>
        <translation>Vitórias em torneios: %1</translation>
    </message>
    <message>
        <source>Behavior: %1 of 100</source>
        <extracomment>Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.</extracomment>
        <translation>Obediência: %1 de 100</translation>
    </message>
    <message>
        <source>Hit points: %1 of %2</source>
        <extracomment>Spoken: %1 the hit points, %2 the most it can have.</extracomment>
        <translation>Pontos de vida: %1 de %2</translation>
    </message>
    <message>
        <source>Money: %1 dollars</source>
        <extracomment>Spoken: %1 the money.</extracomment>
        <translation>Dinheiro: %1 dólares</translation>
    </message>
    <message>
        <source>Points to spend: %1</source>
        <extracomment>Spoken: %1 the upgrade points.</extracomment>
        <translation>Pontos para gastar: %1</translation>
    </message>
    <message>
        <source>Increase %1, now %2</source>
        <extracomment>What a screen reader says of a &quot;+&quot; button: %1 the stat (&quot;attack&quot;), %2 its value.</extracomment>
        <translation>Aumentar %1, agora %2</translation>
    </message>
    <message>
        <source>, bonus %1</source>
        <extracomment>Added to the &quot;+&quot; button&apos;s name for attack and defense: %1 the weapon&apos;s or armor&apos;s bonus.</extracomment>
        <translation>, bônus %1</translation>
    </message>
    <message>
        <source>Increase this status by 1?</source>
        <extracomment>A yes/no box after a &quot;+&quot; on the status card (it costs one point of behavior and one upgrade point).</extracomment>
        <translation>Aumentar este valor em 1?</translation>
    </message>
    <message>
        <source>Increase Status?</source>
        <translation>Aumentar valor?</translation>
    </message>
    <message>
        <source>%1 now %2, points left %3.</source>
        <extracomment>Spoken after an upgrade: %1 the stat, its first letter a capital (&quot;Attack&quot;), %2 its new value, %3 the upgrade points left.</extracomment>
        <translation>%1 agora %2, restam %3 pontos.</translation>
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
        <translation>Zembrolt! - Versão %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <extracomment>A yes/no box when the main window closes (Quit, Ctrl+Q or its close button).</extracomment>
        <translation>Tem certeza de que quer sair?</translation>
    </message>
    <message>
        <source>Exit the game?</source>
        <translation>Sair do jogo?</translation>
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
        <translation>Trainer do Zembrolt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The trainer&apos;s menu bar; &amp; marks the access key.</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Generate Random Ridezuz</source>
        <extracomment>The trainer&apos;s File menu: sets every bar to a random value. &quot;Ridezuz&quot; is the game&apos;s word for the chicken.</extracomment>
        <translation>&amp;Gerar Ridezuz aleatório</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The trainer&apos;s File menu: closes the trainer (Ctrl+X); &amp; marks the access key.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The trainer&apos;s menu bar: an item of its own that shows the trainer&apos;s help box.</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>WARNING:  An edited chicken will not be able to enter a multiplayer tournament!</source>
        <extracomment>In red at the trainer&apos;s foot, wrapped in 217 x 41 pixels (three lines of 8-point type).</extracomment>
        <translation>ATENÇÃO:  Um galo editado não poderá entrar em torneios multijogador!</translation>
    </message>
    <message>
        <source>Use the scroll bars below to edit your chicken.  You can also create a random chicken.  Remember that any chickens created will not be able to enter multiplayer mode.</source>
        <extracomment>The trainer&apos;s help box.</extracomment>
        <translation>Use as barras de rolagem abaixo para editar seu galo.  Você também pode criar um galo aleatório.  Lembre-se: um galo criado assim não poderá jogar no modo multijogador.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the trainer&apos;s help box.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Do you wish to use this chicken?</source>
        <extracomment>A yes/no box when the trainer closes: Yes keeps the edited chicken.</extracomment>
        <translation>Quer usar este galo?</translation>
    </message>
    <message>
        <source>Exit the trainer?</source>
        <translation>Sair do trainer?</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Unable to run the command, either the file was not found or your probably using WindowsNT</source>
        <extracomment>A box when the help page could not be opened. &quot;your probably&quot; is the game&apos;s own typo; translate it correctly spelt, and keep the joke about an old Windows.</extracomment>
        <translation>Não foi possível executar o comando: ou o arquivo não foi encontrado, ou você provavelmente está usando WindowsNT</translation>
    </message>
    <message>
        <source>Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games at https://www.example.org/zembrolt.</source>
        <extracomment>The About box; keep the name, the address and the web address as they are.</extracomment>
        <translation>O Zembrolt foi criado por Quennick Rudeziravuz; escreva para quennick@example.org e encontre atualizações e outros jogos em https://www.example.org/zembrolt.</translation>
    </message>
    <message>
        <source>About Zembrolt:</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Sobre o Zembrolt:</translation>
    </message>
    <message>
        <source>So you want to use the trainer?  Enter the passcode first:</source>
        <extracomment>The input box of Help &gt; Use Trainer; the passcode itself never changes with the language.</extracomment>
        <translation>Então você quer usar o trainer?  Digite a senha primeiro:</translation>
    </message>
    <message>
        <source>Enter Passcode</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>I dunno what my passcode is!  I didn&apos;t beat zembrolt yet!</source>
        <extracomment>The text already typed in that input box, which the player replaces with the passcode.</extracomment>
        <translation>Sei lá qual é a minha senha!  Ainda não zerei o Zembrolt!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raise a fighting chicken and take it up the tournament ladder.</source>
        <extracomment>The first line of &quot;zembrolt --help&quot;.</extracomment>
        <translation>Crie um galo de briga e leve-o ao topo dos torneios.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, or en for English) instead of the desktop&apos;s language.</source>
        <extracomment>&quot;zembrolt --help&quot;: what --language does; keep the codes as they are.</extracomment>
        <translation>Usar o idioma CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, ou en para inglês) em vez do idioma da área de trabalho.</translation>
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
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Carregar jogo</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salvar jogo</translation>
    </message>
    <message>
        <source>&amp;Import Game</source>
        <translation>&amp;Importar jogo</translation>
    </message>
    <message>
        <source>&amp;Export Game</source>
        <translation>&amp;Exportar jogo</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>S&amp;ons</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Treinar</translation>
    </message>
    <message>
        <source>View Status</source>
        <translation>&amp;Ver status</translation>
    </message>
    <message>
        <source>&amp;Convert Points</source>
        <translation>&amp;Converter pontos</translation>
    </message>
    <message>
        <source>&amp;Throw Rocks</source>
        <translation>&amp;Atirar pedras</translation>
    </message>
    <message>
        <source>&amp;Punch/Kick</source>
        <translation>&amp;Socar/Chutar</translation>
    </message>
    <message>
        <source>&amp;Whip</source>
        <translation>C&amp;hicotear</translation>
    </message>
    <message>
        <source>Tortu&amp;re</source>
        <translation>&amp;Torturar</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>Hab&amp;ilidades</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Loja</translation>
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
        <translation>&amp;Lanches</translation>
    </message>
    <message>
        <source>Tour&amp;nament</source>
        <translation>T&amp;orneio</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Treino</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Cidade</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;Estadual</translation>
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
        <translation>&amp;Universo?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Use Trainer</source>
        <translation>&amp;Usar trainer</translation>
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
        <translation>Qual é o nome do seu galo?</translation>
    </message>
    <message>
        <source>Name your chicken</source>
        <extracomment>The title of that input box.</extracomment>
        <translation>Dê um nome ao seu galo</translation>
    </message>
    <message>
        <source>Is %1 correct?</source>
        <extracomment>A yes/no box after the name is typed: %1 the name as typed.</extracomment>
        <translation>%1 está correto?</translation>
    </message>
    <message>
        <source>Is this correct?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Está correto?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <extracomment>The yes/no box of Game &gt; New Game.</extracomment>
        <translation>Tem certeza de que quer começar um novo jogo?</translation>
    </message>
    <message>
        <source>Start a new chicken?</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Começar com um novo galo?</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>farmyard red hen, bright-eyed and ready</source>
        <extracomment>What a portrait shows, said by a screen reader in the portrait chooser, the status card and the fight.</extracomment>
        <translation>galinha vermelha de quintal, de olho vivo e pronta</translation>
    </message>
    <message>
        <source>brawler with a red bandana</source>
        <translation>brigão com uma bandana vermelha</translation>
    </message>
    <message>
        <source>soldier in a steel helmet</source>
        <translation>soldado com capacete de aço</translation>
    </message>
    <message>
        <source>pirate with an eye patch and a gold earring</source>
        <translation>pirata com tapa-olho e brinco de ouro</translation>
    </message>
    <message>
        <source>hen with sunglasses and a gold chain</source>
        <translation>galinha de óculos escuros e corrente de ouro</translation>
    </message>
    <message>
        <source>dandy with a crown of feathers and a bow tie</source>
        <translation>almofadinha com coroa de penas e gravata-borboleta</translation>
    </message>
    <message>
        <source>scarred veteran with a medal</source>
        <translation>veterano cheio de cicatrizes com uma medalha</translation>
    </message>
    <message>
        <source>punk with a green mohawk</source>
        <translation>punk com moicano verde</translation>
    </message>
    <message>
        <source>boxer in a white sweatband</source>
        <translation>boxeador com munhequeira branca</translation>
    </message>
    <message>
        <source>fluffy silkie with a monocle</source>
        <translation>galinha sedosa fofinha de monóculo</translation>
    </message>
    <message>
        <source>kid in a baseball cap</source>
        <translation>pintinho de boné</translation>
    </message>
    <message>
        <source>loud rooster with a tall comb, shouting</source>
        <translation>galo escandaloso de crista alta, cantando</translation>
    </message>
    <message>
        <source>ninja in a black mask</source>
        <translation>ninja de máscara preta</translation>
    </message>
    <message>
        <source>viking in a horned helmet</source>
        <translation>viking de capacete com chifres</translation>
    </message>
    <message>
        <source>tough old bird with a bandage and a cigar</source>
        <translation>ave velha e durona com curativo e charuto</translation>
    </message>
    <message>
        <source>black armoured bird with burning eyes</source>
        <translation>ave negra de armadura com olhos em brasa</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Chicken files (*.dat);;All files (*)</source>
        <extracomment>The file types of Export Game&apos;s and Import Game&apos;s file dialogs; keep each pattern in brackets and the &quot;;;&quot;.</extracomment>
        <translation>Arquivos de galo (*.dat);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Congratulations, your chicken has enough wins to enter the next tournament.</source>
        <extracomment>A message box after the won match that opens the State, National or World tournament.</extracomment>
        <translation>Parabéns, seu galo tem vitórias suficientes para entrar no próximo torneio.</translation>
    </message>
    <message>
        <source>New Tournament Opened</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Novo torneio liberado</translation>
    </message>
    <message>
        <source>Congradulations, you have proved yourself worthy.  But in order to prove yourself further, you must beat the chicken master of the universe.  Good luck.</source>
        <extracomment>A message box after the 150th win, which opens the last tournament (the menu&apos;s &quot;Universe?&quot;). The typo &quot;Congradulations&quot; is the game&apos;s own; translate it correctly spelt.</extracomment>
        <translation>Parabéns, você provou seu valor.  Mas, para se provar ainda mais, você precisa vencer o galo mestre do universo.  Boa sorte.</translation>
    </message>
    <message>
        <source>New Tournament Opened.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Novo torneio liberado.</translation>
    </message>
    <message>
        <source>Your chicken has died.</source>
        <extracomment>A message box when the chicken dies in a tournament; the game is over.</extracomment>
        <translation>Seu galo morreu.</translation>
    </message>
    <message>
        <source>Poor %1</source>
        <extracomment>The title of the box when the chicken dies: %1 the chicken&apos;s name.</extracomment>
        <translation>Pobre %1</translation>
    </message>
    <message>
        <source>Your chicken as died.  Good thing it was only for practice.</source>
        <extracomment>A message box when the chicken dies in practice (&quot;as&quot; for &quot;has&quot; is the game&apos;s own typo; translate it correctly spelt). Its hit points come back.</extracomment>
        <translation>Seu galo morreu.  Ainda bem que era só um treino.</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>An error has occured saving the file.</source>
        <extracomment>&quot;occured&quot; is the game&apos;s own typo; translate it correctly spelt.</extracomment>
        <translation>Ocorreu um erro ao salvar o arquivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the box when saving or loading the chicken failed.</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Your chicken has been saved.</source>
        <translation>Seu galo foi salvo.</translation>
    </message>
    <message>
        <source>Ridezuz Saved</source>
        <extracomment>A box title. &quot;Ridezuz&quot; is the game&apos;s own word for the player&apos;s fighting chicken (see the glossary).</extracomment>
        <translation>Ridezuz salvo</translation>
    </message>
    <message>
        <source>An error has occured loading the file.</source>
        <translation>Ocorreu um erro ao carregar o arquivo.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>&amp;Wooden Claws</source>
        <extracomment>The store&apos;s wares in the Store and Train &gt; Skills menus (the price follows, &quot;&amp;Wooden Claws ($100)&quot;; &amp; marks the access key, one of its own in each menu), then the yes/no box before the sale.</extracomment>
        <translation>Garras de &amp;madeira</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase wooden claws?</source>
        <translation>Tem certeza de que quer comprar garras de madeira?</translation>
    </message>
    <message>
        <source>&amp;Copper Claws</source>
        <translation>Garras de &amp;cobre</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase copper claws?</source>
        <translation>Tem certeza de que quer comprar garras de cobre?</translation>
    </message>
    <message>
        <source>&amp;Silver Claws</source>
        <translation>Garras de &amp;prata</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase silver claws?</source>
        <translation>Tem certeza de que quer comprar garras de prata?</translation>
    </message>
    <message>
        <source>&amp;Golden Claws</source>
        <translation>Garras de &amp;ouro</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase golden claws?</source>
        <translation>Tem certeza de que quer comprar garras de ouro?</translation>
    </message>
    <message>
        <source>&amp;Diamond Claws</source>
        <translation>Garras de &amp;diamante</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond claws?</source>
        <translation>Tem certeza de que quer comprar garras de diamante?</translation>
    </message>
    <message>
        <source>&amp;Dragon Claws</source>
        <translation>Garras de d&amp;ragão</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon claws?</source>
        <translation>Tem certeza de que quer comprar garras de dragão?</translation>
    </message>
    <message>
        <source>&amp;Cloth</source>
        <translation>&amp;Tecido</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase cloth armor?</source>
        <translation>Tem certeza de que quer comprar uma armadura de tecido?</translation>
    </message>
    <message>
        <source>&amp;Rubber</source>
        <translation>&amp;Borracha</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase rubber armor?</source>
        <translation>Tem certeza de que quer comprar uma armadura de borracha?</translation>
    </message>
    <message>
        <source>&amp;Leather</source>
        <translation>&amp;Couro</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase leather armor?</source>
        <translation>Tem certeza de que quer comprar uma armadura de couro?</translation>
    </message>
    <message>
        <source>&amp;Hard Leather</source>
        <translation>Couro &amp;duro</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase hard leather armor?</source>
        <translation>Tem certeza de que quer comprar uma armadura de couro duro?</translation>
    </message>
    <message>
        <source>&amp;Diamond</source>
        <translation>D&amp;iamante</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase diamond armor?</source>
        <translation>Tem certeza de que quer comprar uma armadura de diamante?</translation>
    </message>
    <message>
        <source>&amp;Dragon Scales</source>
        <translation>&amp;Escamas de dragão</translation>
    </message>
    <message>
        <source>Are you sure you want to purchase dragon scales?</source>
        <translation>Tem certeza de que quer comprar escamas de dragão?</translation>
    </message>
    <message>
        <source>&amp;Gummy Bears</source>
        <translation>&amp;Ursinhos de goma</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken gummy bears?</source>
        <translation>Tem certeza de que quer dar ursinhos de goma ao seu galo?</translation>
    </message>
    <message>
        <source>&amp;Cookie</source>
        <translation>&amp;Cookie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cookie?</source>
        <translation>Tem certeza de que quer dar um cookie ao seu galo?</translation>
    </message>
    <message>
        <source>&amp;Brownie</source>
        <translation>&amp;Brownie</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a brownie?</source>
        <translation>Tem certeza de que quer dar um brownie ao seu galo?</translation>
    </message>
    <message>
        <source>Che&amp;ese Cake</source>
        <translation>&amp;Torta de queijo</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a cheese cake?</source>
        <translation>Tem certeza de que quer dar uma torta de queijo ao seu galo?</translation>
    </message>
    <message>
        <source>Ridezuz Ba&amp;r</source>
        <translation>Barra &amp;Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a chicken bar?</source>
        <translation>Tem certeza de que quer dar uma barra Ridezuz ao seu galo?</translation>
    </message>
    <message>
        <source>&amp;Super Ridezuz Bar</source>
        <translation>&amp;Super barra Ridezuz</translation>
    </message>
    <message>
        <source>Are you sure you want to feed your chicken a super chicken bar?</source>
        <translation>Tem certeza de que quer dar uma super barra Ridezuz ao seu galo?</translation>
    </message>
    <message>
        <source>Research &amp;Pecking</source>
        <extracomment>After Research Combos: &quot;Peckin&quot; is the game&apos;s own slip for &quot;Combos&quot;; translate it as &quot;the art of Combos&quot;.</extracomment>
        <translation>Pesquisar &amp;bicada</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Pecking?</source>
        <translation>Tem certeza de que quer ensinar ao seu galo a arte da bicada?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Pecking!</source>
        <translation>Agora seu galo domina a arte da bicada!</translation>
    </message>
    <message>
        <source>Research &amp;Combos</source>
        <translation>Pesquisar &amp;combos</translation>
    </message>
    <message>
        <source>Are you sure you want to teach your chicken the art of Peckin?</source>
        <translation>Tem certeza de que quer ensinar ao seu galo a arte dos combos?</translation>
    </message>
    <message>
        <source>Your chicken now knows the art of Combos!</source>
        <translation>Agora seu galo domina a arte dos combos!</translation>
    </message>
    <message>
        <source>Sorry, but you do not have enough money.</source>
        <translation>Sinto muito, mas você não tem dinheiro suficiente.</translation>
    </message>
    <message>
        <source>Not enough money.</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Dinheiro insuficiente.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the store&apos;s yes/no boxes.</extracomment>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Your chicken has max HP and cannot eat any more bars.</source>
        <translation>Seu galo está com os PV no máximo e não pode comer mais barras.</translation>
    </message>
    <message>
        <source>Ridezuz MAXHP full</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points, at their highest, 999).</extracomment>
        <translation>PV máx. do Ridezuz no limite</translation>
    </message>
    <message>
        <source>Ridezuz Skill Learned</source>
        <translation>Habilidade do Ridezuz aprendida</translation>
    </message>
</context>
<context>
    <name>tournament</name>
    <message>
        <source>Enter your chicken in the practice tournament?</source>
        <extracomment>The yes/no boxes of the Tournament menu.</extracomment>
        <translation>Inscrever seu galo no torneio de treino?</translation>
    </message>
    <message>
        <source>Enter your chicken in the city tournament?</source>
        <translation>Inscrever seu galo no torneio da cidade?</translation>
    </message>
    <message>
        <source>Enter your chicken in the state tournament?</source>
        <translation>Inscrever seu galo no torneio estadual?</translation>
    </message>
    <message>
        <source>Enter your chicken in the national tournament?</source>
        <translation>Inscrever seu galo no torneio nacional?</translation>
    </message>
    <message>
        <source>Enter your chicken in the world tournament?</source>
        <translation>Inscrever seu galo no torneio mundial?</translation>
    </message>
    <message>
        <source>Enter your chicken in the universe tournament?</source>
        <translation>Inscrever seu galo no torneio do universo?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>The title of the Tournament menu&apos;s yes/no boxes.</extracomment>
        <translation>Tem certeza?</translation>
    </message>
</context>
<context>
    <name>training</name>
    <message>
        <source>Are you sure you want to throw rocks at your chicken?</source>
        <extracomment>The yes/no boxes of the Train menu, then the box when the training worked and its title.</extracomment>
        <translation>Tem certeza de que quer atirar pedras no seu galo?</translation>
    </message>
    <message>
        <source>Your chicken knows who&apos;s boss.</source>
        <translation>Seu galo sabe quem manda.</translation>
    </message>
    <message>
        <source>Behavior Up</source>
        <translation>Obediência aumentou</translation>
    </message>
    <message>
        <source>Are you sure you want to punch/kick your chicken?</source>
        <translation>Tem certeza de que quer socar/chutar seu galo?</translation>
    </message>
    <message>
        <source>Are you sure you want to whip your chicken?</source>
        <extracomment>&quot;whos&quot; is the game&apos;s own typo after Whip; translate it as the other trainings&apos; &quot;who&apos;s boss&quot;.</extracomment>
        <translation>Tem certeza de que quer chicotear seu galo?</translation>
    </message>
    <message>
        <source>Your chicken knows whos boss.</source>
        <translation>Seu galo sabe quem manda.</translation>
    </message>
    <message>
        <source>Are you sure you want to torture your chicken?</source>
        <extracomment>&quot;Ridezuz&quot; is the game&apos;s own word for the chicken.</extracomment>
        <translation>Tem certeza de que quer torturar seu galo?</translation>
    </message>
    <message>
        <source>Ridezuz Behavior Up</source>
        <translation>Obediência do Ridezuz aumentou</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>You hit your chicken!  Now he&apos;s hurt.</source>
        <extracomment>A box after every training, whether it worked or not: it cost hit points.</extracomment>
        <translation>Você bateu no seu galo!  Agora ele está machucado.</translation>
    </message>
    <message>
        <source>Ridezuz HP Down</source>
        <extracomment>The title of that box (&quot;HP&quot; hit points).</extracomment>
        <translation>PV do Ridezuz caíram</translation>
    </message>
</context>
<context>
    <name>winmatch</name>
    <message>
        <source>You got %1 bucks and %2 point(s) for winning!</source>
        <extracomment>A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.</extracomment>
        <translation>Você ganhou %1 pratas e %2 ponto(s) pela vitória!</translation>
    </message>
    <message>
        <source>You win!</source>
        <extracomment>The title of that box.</extracomment>
        <translation>Você venceu!</translation>
    </message>
</context>
</TS>
